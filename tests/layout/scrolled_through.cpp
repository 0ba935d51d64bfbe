// Every list of a screen scrolled through, so that the check sees each row once in view.
#include <algorithm>
#include <set>

#include "engine/handle.h"
#include "engine/ui/scroll_rect.h"
#include "layout/layout_check.h"

namespace layout {
namespace {

using engine::SceneObject;

// Stops a list of thousands of rows from taking the check's whole time; no shipped list comes near it.
constexpr int kMostSteps = 60;

std::string KeyOf(const Finding& f) { return std::string(NameOf(f.kind)) + "|" + f.node + "|" + f.other; }

void CollectLists(SceneObject& node, std::vector<engine::Handle<SceneObject>>& lists) {
  if (!node.ActiveSelf()) return;
  if (const auto* scroll = node.GetComponent<engine::ScrollRect>(); scroll && scroll->Enabled() && scroll->Content())
    lists.emplace_back(&node);
  for (const auto& child : node.Children()) CollectLists(*child, lists);
}

// Along that axis, of the rows in the content now.
float LongestRow(const engine::ScrollRect& scroll, int axis) {
  float longest = 0;
  for (const auto& row : scroll.Content()->Object().Children())
    if (row->ActiveSelf() && row->Rect()) longest = std::max(longest, row->Rect()->Size()[axis]);
  return longest;
}

}  // namespace

std::vector<Finding> CheckScrolledThrough(SceneObject& root, const std::string& templatePath,
                                          const std::function<void()>& settle) {
  std::vector<Finding> found = CheckLayout(root, templatePath);
  std::set<std::string> seen;
  for (const Finding& f : found) seen.insert(KeyOf(f));
  const auto checkAgain = [&] {
    settle();
    for (Finding& f : CheckLayout(root, templatePath))
      if (seen.insert(KeyOf(f)).second) found.push_back(std::move(f));
  };

  std::vector<engine::Handle<SceneObject>> lists;
  CollectLists(root, lists);
  for (const engine::Handle<SceneObject>& list : lists) {
    for (const int axis : {1, 0}) {
      auto* scroll = list ? list->GetComponent<engine::ScrollRect>() : nullptr;
      if (!scroll || !scroll->Content() || !list->ActiveInTree() || !(axis == 0 ? scroll->horizontal : scroll->vertical))
        continue;
      const float view = scroll->Viewport().Size()[axis];
      const float range = scroll->Content()->Size()[axis] - view;
      if (range <= 1) continue;
      // Steps short enough that every row no longer than the view is in it whole at one of them.
      const float step = std::max(view - LongestRow(*scroll, axis), view / 4) / range;
      const glm::vec2 start = scroll->NormalizedPosition();
      // Vertically from the top, across from the left.
      const auto at = [axis](float travelled) { return axis == 1 ? 1 - travelled : travelled; };
      for (int i = 0; i <= kMostSteps; ++i) {
        const float travelled = std::min(1.f, step * static_cast<float>(i));
        axis == 1 ? scroll->SetVerticalNormalizedPosition(at(travelled))
                  : scroll->SetHorizontalNormalizedPosition(at(travelled));
        checkAgain();
        scroll = list ? list->GetComponent<engine::ScrollRect>() : nullptr;
        if (!scroll || travelled >= 1) break;
      }
      if (scroll) {
        axis == 1 ? scroll->SetVerticalNormalizedPosition(start.y) : scroll->SetHorizontalNormalizedPosition(start.x);
        settle();
      }
    }
  }
  return found;
}

}  // namespace layout
