#pragma once
// A vertical list of any length that keeps nodes only for the rows in view and reuses them by type.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/ui/scroll_rect.h"

namespace engine {

class RecyclingList : public ScrollRect {
 public:
  struct Adapter {
    // Makes a row node of a type below the parent.
    std::function<SceneObject*(int type, SceneObject& parent)> create;
    // Shows an item in a new or reused row.
    std::function<void(SceneObject& row, int index)> bind;
    std::function<float(int index)> height;
    // Optional: every row is of type 0 without it.
    std::function<int(int index)> type;
  };

  float spacing = 0;
  Insets padding;

  using ScrollRect::ScrollRect;

  void SetAdapter(Adapter adapter) { adapter_ = std::move(adapter); }
  // The data changed: measures the items and binds the rows in view anew, keeping the scroll offset.
  void ResetItems(int count);
  int ItemCount() const { return static_cast<int>(spans_.size()); }
  // Null while the item is out of view.
  SceneObject* RowOf(int index) const;

  // Brings the item's point `itemPivot` (0 top, 1 bottom) to `viewOffset` of the viewport (0 top, 1 bottom).
  void ScrollTo(int index, float viewOffset = 0, float itemPivot = 0);
  // The same over time; a drag ends it, without `done`.
  void SmoothScrollTo(int index, float seconds, float viewOffset = 0, float itemPivot = 0,
                      std::function<void()> done = {});

  void OnBeginDrag(const PointerEventData& event) override;
  void OnLateFrame() override;

 private:
  struct Span {
    float top, bottom;  // distances from the content's top
  };
  struct Row {
    Handle<SceneObject> node;
    int type;
  };
  struct Glide {
    float from, to, seconds, elapsed;
    std::function<void()> done;
  };

  float Offset() const { return Content()->AnchoredPosition().y; }
  void SetOffset(float offset);
  float OffsetFor(int index, float viewOffset, float itemPivot) const;
  void StepGlide();
  void UpdateRows();
  void ShowRow(int index);
  void Recycle(const Row& row);

  Adapter adapter_;
  std::vector<Span> spans_;
  std::map<int, Row> shown_;
  std::vector<Row> free_;
  std::optional<Glide> glide_;
};

}  // namespace engine
