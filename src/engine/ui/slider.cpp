/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Drags,
 * presses and range changes all go through SetValue, which clamps, places the parts and then
 * notifies if the value changed.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
  // Written so that NaN ends up as min_.
  value = value > min_ ? std::min(value, max_) : min_;
  const bool changed = value != value_;
  value_ = value;
  PlaceParts();
  if (changed) onValueChanged.Invoke(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::SetParts(SceneObject* fill, SceneObject* handle) {
  fill_ = fill;
  handle_ = handle;
  if (fill) fill->MakeRect().Stretch();
  PlaceParts();
}

void Slider::OnDrag(const PointerEventData& event) {
  const Rect track = RT().GetRect();
  if (!Interactable() || track.Empty()) return;
  // Points beyond the track give values out of range, which SetValue clamps.
  SetValue(glm::mix(min_, max_, (RT().ScreenToLocal(event.position).x - track.x) / track.width));
}

void Slider::PlaceParts() {
  if (fill_) fill_->MakeRect().SetAnchors({0, 0}, {NormalizedValue(), 1});
  if (handle_) handle_->MakeRect().SetAnchor({NormalizedValue(), 0.5f});
}

}  // namespace engine
