/*
 * Works out a UI node's rectangle from its anchors, size delta and pivot, measured against the
 * parent's rectangle. Nothing is cached: ParentRect asks the parent for its own GetRect, so a
 * query climbs the tree until a parent without a rectangle ends it. The screen conversions go
 * through the owner's world matrix instead.
 */
#include "engine/rect_transform.h"

#include "engine/scene_object.h"

namespace engine {

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
  sizeDelta_ = max - min;
  // Offsets (10, 20) and (110, 60) with a pivot of 0.5 give a size delta of (100, 40) and an
  // anchored position of (60, 40).
  anchoredPosition_ = min + sizeDelta_ * pivot_;
}

void RectTransform::Stretch(Insets margins) {
  SetAnchors({0, 0}, {1, 1});
  // The upper offset is measured from the top-right anchor, so its margins turn negative. Margins
  // of 10 left and 30 right make the size delta -40, and a parent 200 wide leaves 160.
  SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = owner_.Parent();
  return parent && parent->Rect() ? parent->Rect()->GetRect() : Rect{};
}

Rect RectTransform::RectWithin(const Rect& parent) const {
  const float width = parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  const float height = parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-width * pivot_.x, -height * pivot_.y, width, height};
}

glm::vec2 RectTransform::PositionWithin(const Rect& parent) const {
  return parent.PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(glm::vec2 position) {
  // PositionWithin adds the anchored position, so it must be zero here for the call to yield the
  // bare anchor point.
  anchoredPosition_ = {0, 0};
  anchoredPosition_ = position - PositionWithin(ParentRect());
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
  // Solved in the plane, so that a z scale of 0 does no harm.
  const glm::mat4 m = owner_.GetTransform().WorldMatrix();
  return glm::inverse(glm::mat2(m)) * (screenPoint - glm::vec2(m[3]));
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 localPoint) const {
  return owner_.GetTransform().TransformPoint({localPoint, 0.f});
}

Rect RectTransform::ScreenBounds() const {
  const glm::mat4 m = owner_.GetTransform().WorldMatrix();
  const Rect r = GetRect();
  const glm::vec2 center = m * glm::vec4(r.Center(), 0.f, 1.f);
  // The two edge vectors may point any way after a rotation; half the sum of their absolute values
  // reaches the farthest corner on both axes.
  const glm::vec2 extent = (glm::abs(glm::vec2(m[0]) * r.width) + glm::abs(glm::vec2(m[1]) * r.height)) * 0.5f;
  return Rect::FromCorners(center - extent, center + extent);
}

}  // namespace engine
