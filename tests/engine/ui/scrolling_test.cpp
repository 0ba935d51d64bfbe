/*
 * Tests dragging, wheel scrolling and row recycling in a 300 by 400 view over taller content. The
 * fixture anchors the content to the top of the view, so Offset() is 0 at the start and grows as
 * the content moves up. Each test moves the content by pointer or by a scroll call, lets game time
 * pass where motion needs it, and then reads the offset or where the rows lie on screen.
 */
#include "engine/ui/recycling_list.h"
#include "engine/ui/ui_system.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using namespace testing_support;

class Scrolling : public CanvasTest {
 protected:
  Scrolling() {
    content->Rect()->SetAnchor({0.5f, 1});
    content->Rect()->SetPivot({0.5f, 1});
  }
  float Offset() const { return content->Rect()->AnchoredPosition().y; }

  // Rows are 100 high, but every tenth is a header of 50.
  RecyclingList* AddList(int count) {
    auto* list = view->AddComponent<RecyclingList>(content);
    list->SetAdapter({.create = [](int type, SceneObject& parent) { return parent.AddChild(type ? "Header" : "Row"); },
                      .bind = [](SceneObject& row, int index) { row.SetTag(std::to_string(index)); },
                      .height = [](int index) { return index % 10 ? 100.f : 50.f; },
                      .type = [](int index) { return index % 10 ? 0 : 1; }});
    list->ResetItems(count);
    return list;
  }

  SceneObject* view = AddBox(canvas, {0, 0}, {300, 400}, "View");
  SceneObject* content = AddNode(view, {0, 0}, {300, 2400});
};

TEST_F(Scrolling, FollowsTheFingerCoastsAndStopsOnAPress) {
  auto* scroll = view->AddComponent<ScrollRect>(content);
  glm::vec2 reported{0.f};
  scroll->onValueChanged.AddListener([&](glm::vec2 position) { reported = position; });

  PressAt(kCenter);
  for (int i = 1; i <= 10; ++i) MoveTo(kCenter + glm::vec2(3 * i, 20 * i));
  EXPECT_THAT(content->Rect()->AnchoredPosition(), IsAt(0, 200));
  // The content can travel 2400 - 400 = 2000, and the position counts down from 1 at the top: 1 -
  // 200 / 2000 = 0.9.
  EXPECT_FLOAT_EQ(reported.y, 0.9f);
  ReleaseAt({390, 840});
  game.Frames(10);
  EXPECT_GT(Offset(), 300);

  PressAt(kCenter);
  const float caught = Offset();
  game.Frames(10);
  EXPECT_EQ(Offset(), caught);
}

TEST_F(Scrolling, SpringsBackFromBeyondAnEndUnlessClamped) {
  auto* scroll = view->AddComponent<ScrollRect>(content);
  DragBy("View", {0, -200});
  EXPECT_GT(scroll->VerticalNormalizedPosition(), 1);
  // The finger moved 200, but beyond an end the content follows only part of the way.
  EXPECT_GT(Offset(), -150);
  game.Seconds(1.5);
  EXPECT_EQ(Offset(), 0);

  scroll->elastic = false;
  scroll->SetVerticalNormalizedPosition(0);
  DragBy("View", {0, 200});
  EXPECT_EQ(Offset(), 2000);
}

TEST_F(Scrolling, WheelScrollsAndShortContentRestsAtTheTop) {
  view->AddComponent<ScrollRect>(content);
  Service<UiSystem>().Router().Scroll(kCenter, {0, -2});
  EXPECT_GT(Offset(), 0);
  content->Rect()->SetSizeDelta({300, 100});
  game.Seconds(1.5);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(Scrolling, ListReusesAFewRowsByType) {
  RecyclingList* list = AddList(1000);
  EXPECT_EQ(content->Rect()->Size().y, 95000);
  // A step of 7 meets both row types. Stopping before 990 leaves each row able to reach the top:
  // row 987 starts at 93750, and the furthest offset is 95000 - 400 = 94600.
  for (int index = 0; index < 990; index += 7) {
    list->ScrollTo(index);
    const SceneObject* row = list->RowOf(index);
    ASSERT_TRUE(row && row->ActiveSelf());
    EXPECT_EQ(row->Tag(), std::to_string(index));
    EXPECT_EQ(row->Name(), index % 10 ? "Row" : "Header");
    EXPECT_NEAR(row->Rect()->ScreenBounds().YMax(), 840, 0.1);
    EXPECT_EQ(list->RowOf(index - 1), nullptr);
  }
  // The view has room for at most five rows at once, so the visited rows must have come from
  // reuse.
  EXPECT_LE(content->ChildCount(), 6u);

  list->ResetItems(2);
  EXPECT_EQ(Offset(), 0);
  EXPECT_EQ(std::ranges::count_if(content->Children(), [](const auto& row) { return row->ActiveSelf(); }), 2);
}

TEST_F(Scrolling, SmoothScrollArrivesUnlessADragInterrupts) {
  RecyclingList* list = AddList(100);
  int arrivals = 0;
  list->SmoothScrollTo(55, 0.5f, 0.5f, 0.5f, [&] { ++arrivals; });
  game.Seconds(0.25);
  EXPECT_EQ(list->RowOf(55), nullptr);
  game.Seconds(0.3);
  EXPECT_THAT(ScreenCenter(*list->RowOf(55)), IsAt(360, 640));

  list->SmoothScrollTo(0, 0.5f, 0, 0, [&] { ++arrivals; });
  DragBy("View", {0, 50});
  game.Seconds(1);
  // The first scroll has arrived once. The drag drops the second scroll together with its
  // callback, which would have made this 2.
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace engine
