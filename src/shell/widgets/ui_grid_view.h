#pragma once
// A scroll view of a large grid that keeps nodes only for the lines near the view and recycles them.
#include <deque>
#include <memory>
#include <vector>

#include "engine/resources.h"
#include "engine/ui/scroll_rect.h"

namespace shell {

class UIGridViewController {
 public:
  virtual ~UIGridViewController() = default;
  virtual std::shared_ptr<engine::Template> GetItemTemplate() = 0;
  virtual int GetItemCount() = 0;
  // Fills the item; the next one is loaded when this has ended.
  virtual engine::Routine OnItemShown(engine::SceneObject* item, int index) = 0;
};

class UIGridView : public engine::ScrollRect {
 public:
  // Horizontal: items fill rows and the view scrolls vertically.
  enum class Axis { Horizontal, Vertical };
  // Which of the item size and the items per line is given; the other follows from the view.
  enum class ItemAdpter { FixedSize, FixedCount };
  using ScrollEndedEvent = engine::UiEvent<>;

  struct Settings {
    Axis startAxis = Axis::Horizontal;
    ItemAdpter itemAdapter = ItemAdpter::FixedSize;
    int constraintCount = 1;  // items per line
    bool flipY = false;       // rows go upwards
    glm::vec2 itemSize{50, 50};
    glm::vec2 spacing{0, 0};
    engine::Insets padding{};
    float diffDistanceToBottom = 10;
  };

  UIGridView(engine::SceneObject* content, const Settings& settings) : ScrollRect(content), settings_(settings) {}

  // The controller must outlive the view, or be replaced first.
  void SetController(UIGridViewController* controller);
  // A layout that leaves no room for an item is logged and shows nothing.
  void ReloadContent(bool resetPosition);
  void DestroyAllItems();

  glm::vec2 ItemSize() const { return settings_.itemSize; }
  const engine::Insets& Padding() const { return settings_.padding; }
  glm::vec2 Spacing() const { return settings_.spacing; }
  float ContentWidth() const { return contentSize_.x; }
  float ContentHeight() const { return contentSize_.y; }
  ScrollEndedEvent& OnScrollToBottom() { return onScrollToBottom_; }
  bool IsStickBottom() const { return ShorterThanView() || VerticalNormalizedPosition() <= 0; }
  bool IsStickTop() const { return ShorterThanView() || VerticalNormalizedPosition() >= 1; }
  // The node that shows an index, or null.
  engine::SceneObject* ItemAt(int index) const;

  void OnBeginDrag(const engine::PointerEventData& event) override;
  void OnCreated() override;
  void OnActivated() override { UpdateItems(true); }
  void OnDeactivated() override;

 private:
  using Item = engine::Handle<engine::SceneObject>;

  // 0 for x, 1 for y.
  int LineAxis() const { return settings_.startAxis == Axis::Horizontal ? 0 : 1; }
  int ScrollAxis() const { return 1 - LineAxis(); }
  glm::vec2 Pitch() const { return settings_.itemSize + settings_.spacing; }
  glm::vec2 ItemPivot() const { return {0, settings_.flipY ? 0 : 1}; }
  float SignY() const { return settings_.flipY ? 1 : -1; }
  bool ShorterThanView() const { return Content()->Size().y < Viewport().Size().y; }

  bool ParamCalculation();
  void ResizeContent(int count);
  int CenterLine() const;
  void UpdateItems(bool force);
  void FreeItemsOutside(int first, int last);
  void StopLoading();
  engine::Routine LoadItems();
  engine::SceneObject* ShowItem(int index);
  void CheckScrollToBottom(glm::vec2 position);

  Settings settings_;
  ScrollEndedEvent onScrollToBottom_;
  UIGridViewController* controller_ = nullptr;
  std::shared_ptr<engine::Template> itemTemplateCache_;
  std::vector<Item> visibleItems_;  // one slot per index
  std::deque<Item> itemQueue_;
  std::deque<int> items2Load_;
  int maxVisibleLineCount_ = 0;
  int centerLineIndex_ = -1;
  int startIndex_ = -1, endIndex_ = -1;
  bool checkToBottom_ = false;
  float lastScrollPosition_ = 0;
  glm::vec2 contentSize_{0.f};
  engine::RoutineHandle loadRoutine_;
};

}  // namespace shell
