/*
 * Keeps a list of items and places them in rows, each centred on its own. Adding an item only asks
 * for a layout; the rows are built in a later frame, from the sizes the items have then, and the
 * node's height follows from them.
 */
#include "shell/widgets/grid_layout_center.h"

#include <algorithm>

#include "engine/engine.h"
#include "shell/widgets/transform_extend.h"

namespace shell {
namespace {

constexpr float kSparseRowExtraSpacing = 25;
constexpr float kSlack = 0.001f;  // rounding must not wrap a row that fits exactly

}  // namespace

void GridLayoutCenter::OnCreated() {
  DeferredLayout::OnCreated();
  engine::SceneObject* content = Object().Find("Content");
  tfContent_ = content ? content : &Object();
  for (const auto& child : tfContent_->Children()) items_.emplace_back(child.get());
  if (!items_.empty()) Refresh();
}

// Needs OnCreated to have run, as that chooses the parent: the child "Content", or this node
// without one.
void GridLayoutCenter::AddItem(engine::SceneObject* node) {
  items_.emplace_back(node);
  node->SetParent(tfContent_.Get());
  Refresh();
}

void GridLayoutCenter::Clear() {
  for (const auto& item : std::exchange(items_, {})) Owner().Destroy(item.Get());
}

// More than two full rows leave the width alone. With maxColumn 4, 5 or 6 items get 3 columns,
// while 7 or 8 keep 4. Five items 100 wide with spacing 10 give 3 * 100 + 2 * 35 = 370.
void GridLayoutCenter::SetWidth(int maxColumn) {
  const std::vector<engine::RectTransform*> items = LiveItems();
  const int count = static_cast<int>(items.size());
  if (count == 0 || count > 2 * maxColumn) return;
  int columns = maxColumn;
  if (count % maxColumn != 0 && (count < maxColumn || count - maxColumn < maxColumn - 1)) {
    --columns;
    spacing.x += kSparseRowExtraSpacing;
  }
  TransformExtend::SetWidth(this, items.front()->Size().x * columns + spacing.x * (columns - 1));
}

void GridLayoutCenter::Layout() {
  const std::vector<engine::RectTransform*> items = LiveItems();
  // Each item is counted with a spacing after it, so the room gets one too: at width 320 and
  // spacing 10, three items of 100 take 330 and fit.
  const float room = RT().Size().x + spacing.x + kSlack;
  float top = 0;
  for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
    glm::vec2 row{0.f};
    for (; end < items.size(); ++end) {
      const glm::vec2 size = items[end]->Size() + spacing;
      // The first item of a row is taken even if it is too wide; otherwise the outer loop would
      // never advance.
      if (end > first && row.x + size.x > room) break;
      row = {row.x + size.x, std::max(row.y, size.y)};
    }
    float x = -(row.x - spacing.x) / 2;
    for (std::size_t i = first; i < end; ++i) {
      items[i]->SetAnchoredPosition({x, top - spacing.y / 2});
      x += items[i]->Size().x + spacing.x;
    }
    top -= row.y;
  }
  TransformExtend::SetHeight(this, -top);
}

std::vector<engine::RectTransform*> GridLayoutCenter::LiveItems() const {
  std::vector<engine::RectTransform*> rects;
  // Items destroyed elsewhere leave empty handles, which are skipped.
  for (const auto& item : items_)
    if (item) rects.push_back(&item->MakeRect());
  return rects;
}

}  // namespace shell
