/*
 * Turns the scroll position into a window of indices around the centre line and keeps nodes for
 * those alone. ReloadContent works out the layout, sizes the content and forces an update; later
 * scrolling updates when the centre line changes. Nodes leaving the window go to itemQueue_, and
 * indices entering it go to items2Load_, which one coroutine works through, waiting for the
 * controller after each item. settings_.constraintCount and the item size are shared by all these
 * steps, so ParamCalculation has to run before them.
 */
#include "shell/widgets/ui_grid_view.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace shell {

void UIGridView::OnCreated() {
  ScrollRect::OnCreated();
  vertical = ScrollAxis() == 1;
  horizontal = !vertical;
  engine::RectTransform& content = *Content();
  // Content and items use the same corner as anchor and pivot, so item offsets are measured from
  // it.
  content.SetAnchor(ItemPivot());
  content.SetPivot(ItemPivot());
  content.SetAnchoredPosition({0, 0});
  onValueChanged.AddListener(this, [this](glm::vec2 position) {
    UpdateItems(false);
    CheckScrollToBottom(position);
  });
}

void UIGridView::OnDeactivated() {
  ScrollRect::OnDeactivated();
  StopLoading();
}

void UIGridView::OnBeginDrag(const engine::PointerEventData& event) {
  ScrollRect::OnBeginDrag(event);
  // Each drag arms the bottom event again.
  checkToBottom_ = true;
}

void UIGridView::SetController(UIGridViewController* controller) {
  if (controller == controller_) return;
  controller_ = controller;
  itemTemplateCache_ = controller ? controller->GetItemTemplate() : nullptr;
  DestroyAllItems();
  ReloadContent(false);
}

void UIGridView::ReloadContent(bool resetPosition) {
  if (!controller_) return;
  StopLoading();
  // The empty range 0 to -1 frees every slot. This must precede the resize, which could otherwise
  // drop slots whose nodes were not yet queued.
  FreeItemsOutside(0, -1);
  const bool fits = ParamCalculation();
  if (!fits) engine::Log::Error("grid view '" + Object().Path() + "' has no room for an item in a line");
  const int count = fits && itemTemplateCache_ ? std::max(controller_->GetItemCount(), 0) : 0;
  visibleItems_.resize(count);
  ResizeContent(count);

  if (resetPosition && vertical) SetVerticalNormalizedPosition(1);
  if (resetPosition && horizontal) SetHorizontalNormalizedPosition(0);
  UpdateItems(true);
  // Hiding comes last, so a node that the update has already taken back stays active.
  for (const Item& item : itemQueue_)
    if (item) item->SetActive(false);
}

void UIGridView::DestroyAllItems() {
  StopLoading();
  FreeItemsOutside(0, -1);
  for (const Item& item : std::exchange(itemQueue_, {})) Owner().Destroy(item.Get());
}

engine::SceneObject* UIGridView::ItemAt(int index) const {
  return index >= 0 && index < std::ssize(visibleItems_) ? visibleItems_[index].Get() : nullptr;
}

bool UIGridView::ParamCalculation() {
  const glm::vec2 view = RT().Size();
  const int axis = LineAxis();
  const float inner = view[axis] - settings_.padding.Total()[axis], gap = settings_.spacing[axis];
  // The reference writes the result back into the settings. For 320 units of room and a gap of 10,
  // items of 100 give (320 + 10) / 110 = 3 per line; a fixed 3 per line gives (320 - 20) / 3 =
  // 100.
  int& perLine = settings_.constraintCount;
  if (settings_.itemAdapter == ItemAdpter::FixedSize)
    perLine = Pitch()[axis] > 0 ? static_cast<int>(std::floor((inner + gap) / Pitch()[axis])) : 0;
  else if (perLine > 0)
    settings_.itemSize[axis] = (inner - gap * (perLine - 1)) / perLine;

  if (perLine <= 0 || Pitch()[ScrollAxis()] <= 0) return false;
  maxVisibleLineCount_ = static_cast<int>(std::ceil(view[ScrollAxis()] / Pitch()[ScrollAxis()]));
  return true;
}

void UIGridView::ResizeContent(int count) {
  // The count per line can be 0 after a failed calculation, and it is a divisor below.
  const int perLine = std::max(settings_.constraintCount, 1);
  glm::vec2 cells;
  cells[LineAxis()] = static_cast<float>(perLine);
  // Rounds up: 10 items at 3 per line need 4 lines.
  cells[ScrollAxis()] = static_cast<float>((count + perLine - 1) / perLine);
  // The last cell has no gap after it; the clamp keeps an empty grid from going negative.
  const glm::vec2 size = glm::max(cells * Pitch() - settings_.spacing, 0.f) + settings_.padding.Total();
  // A changed size also arms the bottom event, without a new drag.
  checkToBottom_ |= size != contentSize_;
  contentSize_ = size;
  Content()->SetSizeDelta(size);
}

int UIGridView::CenterLine() const {
  const glm::vec2 center =
      Viewport().GetRect().Center() - glm::vec2(Content()->Object().GetTransform().LocalPosition());
  const engine::Insets& padding = settings_.padding;
  const float along = ScrollAxis() == 0 ? center.x - padding.left : SignY() * center.y - padding.top;
  return static_cast<int>(std::floor(along / Pitch()[ScrollAxis()]));
}

void UIGridView::UpdateItems(bool force) {
  // The list is also empty after a failed layout, which keeps CenterLine from dividing by a zero
  // pitch.
  if (!controller_ || visibleItems_.empty()) return;
  const int line = CenterLine();
  if (line == centerLineIndex_ && !force) return;
  centerLineIndex_ = line;

  const int half = (maxVisibleLineCount_ + 1) / 2, perLine = settings_.constraintCount;
  startIndex_ = std::max(perLine * (line - half), 0);
  endIndex_ = std::min(perLine * (line + half + 1), static_cast<int>(visibleItems_.size())) - 1;
  FreeItemsOutside(startIndex_, endIndex_);
  // An inactive view only moves its window; OnActivated forces the loading later.
  if (!IsActive()) return;
  for (int index = startIndex_; index <= endIndex_; ++index) items2Load_.push_back(index);
  if (!loadRoutine_.Running()) loadRoutine_ = StartRoutine(LoadItems());
}

void UIGridView::FreeItemsOutside(int first, int last) {
  for (int index = 0; index < std::ssize(visibleItems_); ++index)
    if (visibleItems_[index] && (index < first || index > last))
      itemQueue_.push_back(std::exchange(visibleItems_[index], nullptr));
}

void UIGridView::StopLoading() {
  StopRoutine(std::exchange(loadRoutine_, {}));
  items2Load_.clear();
}

engine::Routine UIGridView::LoadItems() {
  while (!items2Load_.empty()) {
    const int index = items2Load_.front();
    items2Load_.pop_front();
    // The window may have moved since the index was queued, and forced updates queue indices that
    // are already shown.
    if (index < startIndex_ || index > endIndex_ || ItemAt(index)) continue;
    engine::SceneObject* item = ShowItem(index);
    co_await controller_->OnItemShown(item, index);
  }
}

engine::SceneObject* UIGridView::ShowItem(int index) {
  engine::SceneObject* item = nullptr;
  // The pop also runs after a hit, so the reused node leaves the queue; null handles are dropped
  // on the way.
  for (; !item && !itemQueue_.empty(); itemQueue_.pop_front()) item = itemQueue_.front().Get();
  if (!item) item = itemTemplateCache_->Instantiate(&Content()->Object());
  visibleItems_[index] = item;

  glm::vec2 cell;
  cell[LineAxis()] = static_cast<float>(index % settings_.constraintCount);
  cell[ScrollAxis()] = static_cast<float>(index / settings_.constraintCount);
  const glm::vec2 offset = cell * Pitch() + glm::vec2(settings_.padding.left, settings_.padding.top);
  engine::RectTransform& rect = item->MakeRect();
  rect.SetAnchor(ItemPivot());
  rect.SetPivot(ItemPivot());
  rect.SetSizeDelta(settings_.itemSize);
  rect.SetAnchoredPosition({offset.x, SignY() * offset.y});
  item->SetActive(true);
  return item;
}

void UIGridView::CheckScrollToBottom(glm::vec2 position) {
  const float along = position[ScrollAxis()];
  // The position is stored on each call, even when the event is not due.
  const bool approaching = along < std::exchange(lastScrollPosition_, along);
  if (!checkToBottom_ || !approaching || along * contentSize_[ScrollAxis()] > settings_.diffDistanceToBottom) return;
  // Disarmed before the call, so a listener that reloads to a new size can arm it again.
  checkToBottom_ = false;
  onScrollToBottom_.Invoke();
}

}  // namespace shell
