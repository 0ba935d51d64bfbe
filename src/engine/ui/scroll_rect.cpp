/*
 * Scrolls by writing the content's anchored position, which Limits bounds. Dragging places it
 * relative to where the drag began, the wheel steps it, and Coast carries it on after release and
 * springs it back from beyond an end. OnLateFrame measures the speed during a drag for Coast to
 * use later, and reports a change at most once a frame, whatever caused it.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr float kWheelStep = 90;        // units per notch
constexpr float kSpringRate = 14;       // per second, back from beyond an end
constexpr float kOverscrollBrake = 30;  // per second, on the speed beyond an end
constexpr float kSpeedSmoothing = 20;   // per second, while dragging
constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.1f;

// Resists ever more, and never gives more than the view's length.
float RubberBand(float excess, float viewLength) {
  if (viewLength <= 0) return 0;
  // In a view of 400, an excess of 100 gives about 48 and one of 1000 about 232.
  return std::copysign((1 - 1 / (std::abs(excess) * 0.55f / viewLength + 1)) * viewLength, excess);
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
  return content_ && content_->Parent() ? content_->Parent()->MakeRect() : RT();
}

Rect ScrollRect::Limits() const {
  const RectTransform& content = *Content();
  const Rect view = Viewport().GetRect();
  const glm::vec2 size = content.RectWithin(view).Size();
  // Content smaller than the view counts as large as the view, grown around its pivot.
  const glm::vec2 extent = glm::max(size, view.Size());
  // Where the content's pivot would lie at anchored position zero; subtracting it turns places in
  // the view into anchored positions.
  const glm::vec2 anchor = content.PositionWithin(view) - content.AnchoredPosition();
  // At the maximum the bottom-left corners of content and view meet, at the minimum the top-right
  // ones. Content 500 high in a view of 200, anchored and pivoted at the top, may rest from y 0 to
  // 300; content 100 high only at 0.
  const glm::vec2 max = view.Min() + extent * content.Pivot() - anchor;
  const glm::vec2 range = extent - view.Size();
  return {max.x - range.x, max.y - range.y, range.x, range.y};
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  // An axis with no room to scroll reports its left or top end.
  glm::vec2 result{0, 1};
  if (!content_) return result;
  const Rect limits = Limits();
  const glm::vec2 travelled = limits.Max() - Content()->AnchoredPosition();
  for (int axis : {0, 1})
    if (limits.Size()[axis] > 0) result[axis] = travelled[axis] / limits.Size()[axis];
  return result;
}

void ScrollRect::SetNormalized(int axis, float value) {
  if (!content_) return;
  const Rect limits = Limits();
  glm::vec2 position = Content()->AnchoredPosition();
  // The inverse of NormalizedPosition. The value is not clamped, so one outside 0 to 1 places the
  // content beyond an end.
  position[axis] = limits.Max()[axis] - value * limits.Size()[axis];
  Content()->SetAnchoredPosition(position);
  velocity_[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  // A second pointer cannot take over a running drag.
  if (!content_ || Dragging()) return;
  dragPointer_ = event.pointerId;
  // Starting from the press point keeps the distance moved before the drag began.
  dragStart_ = Viewport().ScreenToLocal(event.pressPosition);
  contentStart_ = Content()->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!content_ || event.pointerId != dragPointer_) return;
  const Rect limits = Limits();
  // Always worked out from the start of the drag, so the rubber band acts on the whole excess and
  // does not build up from event to event.
  const glm::vec2 wanted = contentStart_ + Viewport().ScreenToLocal(event.position) - dragStart_;
  const glm::vec2 inside = glm::clamp(wanted, limits.Min(), limits.Max());
  glm::vec2 position = Content()->AnchoredPosition();
  for (int axis : {0, 1})
    if (Scrolls(axis))
      position[axis] = inside[axis] + (elastic ? RubberBand(wanted[axis] - inside[axis], Viewport().Size()[axis]) : 0);
  Content()->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& event) {
  if (event.pointerId == dragPointer_) dragPointer_ = -1;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
  if (!content_ || Dragging() || !(horizontal || vertical)) return;
  const int axis = vertical ? 1 : 0;
  const Rect limits = Limits();
  glm::vec2 position = Content()->AnchoredPosition();
  // One notch down moves the content up by 90 in a vertical view. In a purely horizontal one, a
  // notch down or to the right moves it left.
  const float notches = vertical ? -event.scrollDelta.y : event.scrollDelta.y - event.scrollDelta.x;
  position[axis] = std::clamp(position[axis] + notches * kWheelStep, limits.Min()[axis], limits.Max()[axis]);
  Content()->SetAnchoredPosition(position);
  StopMovement();
}

void ScrollRect::OnLateFrame() {
  if (!content_) return;
  const auto dt = static_cast<float>(Owner().Time().unscaledDeltaTime);
  if (!Dragging())
    Coast(dt);
  else if (inertia && dt > 0)
    velocity_ =
        glm::mix(velocity_, (Content()->AnchoredPosition() - lastPosition_) / dt, std::min(dt * kSpeedSmoothing, 1.f));

  const glm::vec2 position = Content()->AnchoredPosition(), range = Limits().Size();
  // The range counts as well, since resized content changes the normalised position without
  // moving.
  if (position == lastPosition_ && range == lastRange_) return;
  lastPosition_ = position;
  lastRange_ = range;
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDeactivated() {
  // Inactive components get no pointer events, so the end of the drag may never arrive, and
  // Dragging would stay true.
  dragPointer_ = -1;
  StopMovement();
}

void ScrollRect::Coast(float dt) {
  const Rect limits = Limits();
  glm::vec2 position = Content()->AnchoredPosition();
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    float& speed = velocity_[axis];
    // The power makes the slowing independent of the frame rate: at 0.135, half a second leaves
    // about 0.37 of the speed.
    speed *= std::pow(decelerationRate, dt);
    if (std::abs(speed) < kRestSpeed) speed = 0;
    position[axis] += speed * dt;

    const float inside = std::clamp(position[axis], limits.Min()[axis], limits.Max()[axis]);
    const float excess = position[axis] - inside;
    if (excess == 0) continue;
    // Within 0.1 of the end, or when not elastic, the content snaps to it and stops. Otherwise at
    // 60 frames a second an excess of 50 shrinks to about 40 in one frame.
    const bool springs = elastic && std::abs(excess) > kRestDistance;
    position[axis] = inside + (springs ? excess * std::exp(-kSpringRate * dt) : 0);
    speed *= springs ? std::exp(-kOverscrollBrake * dt) : 0;
  }
  Content()->SetAnchoredPosition(position);
}

}  // namespace engine
