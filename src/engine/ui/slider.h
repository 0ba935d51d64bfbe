#pragma once
// A horizontal slider; when not interactable, a progress bar.
#include "engine/ui/button.h"

namespace engine {

class Slider : public Selectable, public PointerDownHandler, public DragHandler {
 public:
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  float NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
  // The fill stretches from its parent's left edge up to the value; the handle is anchored at the value.
  void SetParts(SceneObject* fill, SceneObject* handle = nullptr);

  void OnPointerDown(const PointerEventData& event) override { OnDrag(event); }
  void OnDrag(const PointerEventData& event) override;

 private:
  void PlaceParts();

  float value_ = 0, min_ = 0, max_ = 1;
  Handle<SceneObject> fill_, handle_;
};

}  // namespace engine
