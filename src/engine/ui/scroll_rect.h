#pragma once
// Moves a content node within a viewport by drag and wheel, with inertia and elastic ends.
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect : public UiComponent, public DragHandler, public ScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  bool elastic = true;              // off: stops dead at the ends
  float decelerationRate = 0.135f;  // the share of the speed left after a second
  // The normalised position, whenever the content has moved or changed its size.
  UiEvent<glm::vec2> onValueChanged;

  // The content's parent is the viewport; give that a RectMask.
  explicit ScrollRect(SceneObject* content = nullptr) : content_(content) {}

  RectTransform* Content() const { return content_ ? &content_->MakeRect() : nullptr; }
  void SetContent(SceneObject* content) { content_ = content; }
  RectTransform& Viewport() const;

  // (0, 0) shows the content's bottom-left, (1, 1) its top-right; beyond that while overscrolled.
  glm::vec2 NormalizedPosition() const;
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
  glm::vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool Dragging() const { return dragPointer_ >= 0; }

  void OnPotentialDrag(const PointerEventData&) override { StopMovement(); }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;
  void OnLateFrame() override;
  void OnDeactivated() override;

 protected:
  // The anchored positions the content may rest at.
  Rect Limits() const;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SetNormalized(int axis, float value);
  void Coast(float dt);

  Handle<SceneObject> content_;
  int dragPointer_ = -1;
  glm::vec2 dragStart_{0.f}, contentStart_{0.f};
  glm::vec2 velocity_{0.f};
  glm::vec2 lastPosition_{0.f}, lastRange_{0.f};
};

}  // namespace engine
