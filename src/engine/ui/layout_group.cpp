/*
 * Sizes and places nodes in each late frame. A controller starts the work only when its parent has
 * none enabled; RebuildLayout then runs nested ones from the inside out, because a group reads its
 * children's sizes. A group measures its block, lets PlaceBlock fit and align it, and puts the
 * children in place with MoveTo.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace engine {
namespace {

bool HasActiveController(const SceneObject& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->Enabled() && dynamic_cast<const LayoutController*>(component.get());
  });
}

}  // namespace

void LayoutController::OnLateFrame() {
  // The outermost of nested controllers runs them all.
  if (!Object().Parent() || !HasActiveController(*Object().Parent())) RebuildLayout(Object());
}

void RebuildLayout(SceneObject& node) {
  // Goes down only through children with an enabled controller; controllers below a gap start
  // their own pass.
  for (const auto& child : node.Children())
    if (child->ActiveSelf() && HasActiveController(*child)) RebuildLayout(*child);
  for (LayoutController* controller : node.GetComponents<LayoutController>())
    if (controller->Enabled()) controller->ApplyLayout();
}

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
  std::vector<RectTransform*> children;
  for (const auto& child : Object().Children())
    if (child->ActiveSelf() && !child->PendingDestroy() && child->Rect()) children.push_back(child->Rect());
  return children;
}

Rect LayoutGroup::PlaceBlock(glm::vec2 size) {
  const glm::vec2 needed = size + padding.Total(), current = RT().Size();
  // Resized before the rectangle is read, so the spare room is that of the new size.
  RT().SetSize({fitWidth ? needed.x : current.x, fitHeight ? needed.y : current.y});
  const Rect own = RT().GetRect();
  // With a width of 200, padding of 10 on both sides and a block of 100, the spare 80 at an
  // alignment share of 0.5 puts the block 10 + 40 from the left.
  const glm::vec2 min =
      own.Min() + glm::vec2(padding.left, padding.bottom) + (own.Size() - needed) * AlignmentPoint(childAlignment);
  return Rect::FromCorners(min, min + size);
}

void LayoutGroup::MoveTo(RectTransform& child, glm::vec2 bottomLeft) {
  // The rectangle's minimum is measured from the child's own origin, so the pivot may lie
  // anywhere.
  child.SetLocalPosition(bottomLeft - child.GetRect().Min());
}

void LinearLayoutGroup::ApplyLayout() {
  const int across = 1 - axis_;
  const std::vector<RectTransform*> children = ActiveChildren();
  glm::vec2 total{0.f};
  for (const RectTransform* child : children) {
    total[axis_] += child->Size()[axis_] + (child == children.front() ? 0 : spacing);
    total[across] = std::max(total[across], child->Size()[across]);
  }

  const Rect block = PlaceBlock(total);
  float used = 0;
  for (RectTransform* child : children) {
    const glm::vec2 size = child->Size();
    glm::vec2 min = block.Min() + (total - size) * AlignmentPoint(childAlignment);
    // A column runs downwards: with the block's top at 100, heights 30 and 50 and spacing 10, the
    // bottoms lie at 70 and 10.
    min[axis_] = axis_ == 0 ? block.x + used : block.YMax() - used - size.y;
    MoveTo(*child, min);
    used += size[axis_] + spacing;
  }
}

void GridLayoutGroup::ApplyLayout() {
  const std::vector<RectTransform*> children = ActiveChildren();
  const int count = static_cast<int>(children.size()), perRow = std::max(columns, 1);
  // Rows round up: 5 children in 3 columns make 3 by 2 cells.
  const glm::vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow), pitch = cellSize + spacing;
  // Without children the sum would be minus the spacing, hence the floor of 0.
  const Rect block = PlaceBlock(glm::max(cells * pitch - spacing, 0.f));
  for (int i = 0; i < count; ++i) {
    const glm::vec2 offset = glm::vec2(i % perRow, i / perRow) * pitch;
    // Must come before MoveTo, which reads the child's rectangle.
    children[i]->SetSize(cellSize);
    MoveTo(*children[i], {block.x + offset.x, block.YMax() - offset.y - cellSize.y});
  }
}

void TextSizeFitter::ApplyLayout() {
  const auto* text = Object().GetComponent<Text>();
  if (!text) return;
  if (width_) RT().SetSize({text->PreferredWidth(), RT().Size().y});
  // Asked after the width is set, so the text already has its new width when its height is taken.
  if (height_) RT().SetSize({RT().Size().x, text->PreferredHeight()});
}

}  // namespace engine
