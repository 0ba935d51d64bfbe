/*
 * Lays the active children out in one row centred on the node's origin, in child order and without
 * wrapping.
 */
#include "shell/widgets/m_horizontal_layout.h"

#include "shell/widgets/transform_extend.h"

namespace shell {

void MHorizontalLayout::OnCreated() {
  DeferredLayout::OnCreated();
  if (Object().ChildCount() > 0) Refresh();
}

void MHorizontalLayout::Layout() {
  std::vector<engine::RectTransform*> items;
  float total = 0;
  for (const auto& child : Object().Children()) {
    if (!child->ActiveSelf() || !child->Rect()) continue;
    items.push_back(child->Rect());
    total += child->Rect()->Size().x + spacing;
  }
  // Two items 100 wide with spacing 20 start at -110, which puts their middles at -60 and 60.
  float x = -(total - spacing) / 2;
  for (engine::RectTransform* item : items) {
    TransformExtend::SetLocPosX(item, x + item->Size().x / 2);
    x += item->Size().x + spacing;
  }
  if (func_refresh) func_refresh();
}

}  // namespace shell
