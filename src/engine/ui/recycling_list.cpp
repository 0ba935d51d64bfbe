/*
 * Shows a window of rows over a long list. ResetItems measures the items into spans_, ordered from
 * the top, and UpdateRows searches these by scroll offset, moving rows between shown_ and free_ to
 * match. The adapter needs create and height before ResetItems, which otherwise changes nothing.
 * In each late frame a glide moves the content first, then the base class, and the rows follow
 * last.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/ease.h"

namespace engine {

void RecyclingList::ResetItems(int count) {
  if (!Content() || !adapter_.create || !adapter_.height) return;
  // Every row goes to the spare ones, so UpdateRows binds even those whose index stays in view.
  for (const auto& [index, row] : std::exchange(shown_, {})) Recycle(row);

  spans_.clear();
  // With padding 10 at top and bottom, spacing 5 and heights 100 and 50, the spans are 10 to 110
  // and 115 to 165, and the content is 175 high.
  float bottom = padding.top;
  for (int index = 0; index < count; ++index) {
    const float top = bottom + (index > 0 ? spacing : 0);
    bottom = top + adapter_.height(index);
    spans_.push_back({top, bottom});
  }
  RectTransform& content = *Content();
  // Hung from the top edge with the pivot at the top, the content's anchored y equals the distance
  // scrolled down. Offset and the spans rely on this.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetSizeDelta({0, bottom + padding.bottom});
  // A drag places the content from its own start point, so the offset is left to it. Otherwise a
  // list that got shorter is pulled back to its new end.
  if (!Dragging()) SetOffset(std::clamp(Offset(), 0.f, Limits().height));
  UpdateRows();
}

SceneObject* RecyclingList::RowOf(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.node.Get();
}

void RecyclingList::ScrollTo(int index, float viewOffset, float itemPivot) {
  if (spans_.empty() || !Content()) return;
  glide_.reset();
  StopMovement();
  SetOffset(OffsetFor(index, viewOffset, itemPivot));
  UpdateRows();
}

void RecyclingList::SmoothScrollTo(int index, float seconds, float viewOffset, float itemPivot,
                                   std::function<void()> done) {
  if (!Content()) return;
  StopMovement();
  // The target is worked out once, so a later ResetItems does not move it. A glide already running
  // is replaced without its done.
  glide_ = Glide{Offset(), OffsetFor(index, viewOffset, itemPivot), seconds, 0, std::move(done)};
}

void RecyclingList::OnBeginDrag(const PointerEventData& event) {
  // A glide left running would overwrite the dragged position in every late frame.
  glide_.reset();
  ScrollRect::OnBeginDrag(event);
}

void RecyclingList::OnLateFrame() {
  if (!Content()) return;
  if (glide_) StepGlide();
  ScrollRect::OnLateFrame();
  UpdateRows();
}

void RecyclingList::SetOffset(float offset) { Content()->SetAnchoredPosition({0, offset}); }

float RecyclingList::OffsetFor(int index, float viewOffset, float itemPivot) const {
  if (spans_.empty()) return 0;
  const Span& span = spans_[std::clamp(index, 0, ItemCount() - 1)];
  // An item from 300 to 400 with both pivots at 0.5 in a view 200 high gives 350 - 100 = 250.
  const float offset = glm::mix(span.top, span.bottom, itemPivot) - viewOffset * Viewport().Size().y;
  return std::clamp(offset, 0.f, Limits().height);
}

void RecyclingList::StepGlide() {
  glide_->elapsed += static_cast<float>(Owner().Time().unscaledDeltaTime);
  const bool arrived = glide_->elapsed >= glide_->seconds;
  // The last step uses exactly 1, which lands on the target and avoids dividing by a duration of
  // zero.
  SetOffset(
      glm::mix(glide_->from, glide_->to, arrived ? 1 : Evaluate(Ease::InOutSine, glide_->elapsed / glide_->seconds)));
  if (!arrived) return;
  // The glide is cleared before done runs, so done may start another, and the rows are updated
  // first so that RowOf finds those now in view.
  const auto done = std::exchange(glide_, std::nullopt)->done;
  UpdateRows();
  if (done) done();
}

void RecyclingList::UpdateRows() {
  if (!Content()) return;
  // Rows that only touch an edge of the view stay out. With spans 10 to 110 and 115 to 165, offset
  // 110 and a view 50 high, only index 1 is shown.
  const auto first = std::ranges::upper_bound(spans_, Offset(), {}, &Span::bottom) - spans_.begin();
  const auto end = std::ranges::lower_bound(spans_, Offset() + Viewport().Size().y, {}, &Span::top) - spans_.begin();
  // Rows out of view are released first so that ShowRow can reuse them in this same pass.
  std::erase_if(shown_, [&](const auto& entry) {
    const bool gone = entry.first < first || entry.first >= end;
    if (gone) Recycle(entry.second);
    return gone;
  });
  // ItemCount is read anew each time because an adapter call may reset the list to fewer items.
  for (int index = static_cast<int>(first); index < end && index < ItemCount(); ++index)
    if (!shown_.contains(index)) ShowRow(index);
}

void RecyclingList::ShowRow(int index) {
  const int type = adapter_.type ? adapter_.type(index) : 0;
  const auto spare = std::ranges::find_if(free_, [type](const Row& row) { return row.node && row.type == type; });
  SceneObject* node = spare != free_.end() ? spare->node.Get() : adapter_.create(type, Content()->Object());
  if (spare != free_.end()) free_.erase(spare);
  // Recorded even when create gave no node, so it is not called again for this index in every
  // frame.
  shown_[index] = {node, type};
  if (!node) return;

  const auto [top, bottom] = spans_[index];
  RectTransform& rect = node->MakeRect();
  rect.SetAnchors({0, 1}, {1, 1});
  // Offsets from the top edge point down and are negative: the span 10 to 110 becomes -110 and
  // -10.
  rect.SetOffsets({padding.left, -bottom}, {-padding.right, -top});
  node->SetActive(true);
  if (adapter_.bind) adapter_.bind(*node, index);
}

void RecyclingList::Recycle(const Row& row) {
  if (!row.node) return;
  row.node->SetActive(false);
  free_.push_back(row);
}

}  // namespace engine
