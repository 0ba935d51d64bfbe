#pragma once
// The rectangle of a UI node. Its local position is the pivot's place in the parent's space, so
// setting either the anchored position or the transform's local position moves the other.
#include <glm/vec2.hpp>

#include "engine/rect.h"

namespace engine {

class SceneObject;

class RectTransform {
 public:
  explicit RectTransform(SceneObject& owner) : owner_(owner) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  SceneObject& Object() const { return owner_; }

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetAnchor(glm::vec2 point) { SetAnchors(point, point); }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
  void SetAnchoredPosition(glm::vec2 position) { anchoredPosition_ = position; }
  void SetSizeDelta(glm::vec2 size) { sizeDelta_ = size; }

  // The bottom-left and top-right corners, measured from their anchors.
  glm::vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  glm::vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsetMin(glm::vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(glm::vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(glm::vec2 min, glm::vec2 max);
  // Covers the parent, less the margins.
  void Stretch(Insets margins = {});
  // Gives the rectangle this size whatever its anchors are.
  void SetSize(glm::vec2 size) { sizeDelta_ += size - Size(); }

  // The rectangle in the node's own space (the pivot is the origin).
  Rect GetRect() const { return RectWithin(ParentRect()); }
  glm::vec2 Size() const { return GetRect().Size(); }
  // Empty, at the origin, when the parent has no rectangle.
  Rect ParentRect() const;
  Rect RectWithin(const Rect& parent) const;
  glm::vec2 PositionWithin(const Rect& parent) const;
  void SetLocalPosition(glm::vec2 position);

  // Below a screen canvas, world x and y are screen coordinates (origin bottom-left).
  glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
  glm::vec2 LocalToScreen(glm::vec2 localPoint) const;
  bool ContainsScreenPoint(glm::vec2 screenPoint) const { return GetRect().Contains(ScreenToLocal(screenPoint)); }
  // The smallest screen rectangle around the four corners.
  Rect ScreenBounds() const;

 private:
  SceneObject& owner_;
  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.f};
  glm::vec2 sizeDelta_{100.f};
};

}  // namespace engine
