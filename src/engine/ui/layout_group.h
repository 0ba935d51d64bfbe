#pragma once
// Components that place the active children of their node, late in every frame while enabled.
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/ui_component.h"

namespace engine {

class LayoutController : public UiComponent {
 public:
  virtual void ApplyLayout() = 0;
  void OnLateFrame() override;
};

// Lays out the node and the controllers nested directly below it now, innermost first.
void RebuildLayout(SceneObject& node);

class LayoutGroup : public LayoutController {
 public:
  Insets padding;
  Alignment childAlignment = Alignment::Center;
  // Sizes the node itself to its children.
  bool fitWidth = false, fitHeight = false;

 protected:
  std::vector<RectTransform*> ActiveChildren() const;
  // Resizes the node if asked to and returns where a block of this size goes.
  Rect PlaceBlock(glm::vec2 size);
  static void MoveTo(RectTransform& child, glm::vec2 bottomLeft);
};

// Children keep their sizes and follow each other along one axis.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing;
  void ApplyLayout() override;

 protected:
  LinearLayoutGroup(int axis, float gap) : spacing(gap), axis_(axis) {}

 private:
  int axis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  explicit HorizontalLayoutGroup(float gap = 0) : LinearLayoutGroup(0, gap) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  explicit VerticalLayoutGroup(float gap = 0) : LinearLayoutGroup(1, gap) {}
};

// Rows of equal cells, left to right and top down.
class GridLayoutGroup final : public LayoutGroup {
 public:
  GridLayoutGroup(glm::vec2 cell, int columnCount, glm::vec2 gap = {0, 0})
      : cellSize(cell), spacing(gap), columns(columnCount) {}

  glm::vec2 cellSize, spacing;
  int columns;
  void ApplyLayout() override;
};

// Sizes its node to the text label on it.
class TextSizeFitter final : public LayoutController {
 public:
  TextSizeFitter(bool width, bool height) : width_(width), height_(height) {}
  void ApplyLayout() override;

 private:
  bool width_, height_;
};

}  // namespace engine
