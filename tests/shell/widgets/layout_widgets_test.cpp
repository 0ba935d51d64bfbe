/*
 * Checks the widgets that place or size nodes: a wrapping grid, a single row, scaling to the
 * screen, fitting inside the safe area, and small transform helpers. The grid's automatic layout
 * and the row do their work in a later frame, so those tests advance the game before reading
 * positions. The screen tests first change the window and refresh the shared screen values, since
 * the widgets are measured against them. Nodes added without a size are 100 x 100, which the
 * expected numbers build on.
 */
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/area_fit_mono.h"
#include "shell/widgets/grid_layout_center.h"
#include "shell/widgets/m_horizontal_layout.h"
#include "shell/widgets/transform_extend.h"
#include "shell/widgets/widget_base.h"
#include "support/canvas_test.h"

namespace shell {
namespace {

using engine::SceneObject;
using testing_support::IsAt;

class LayoutWidgets : public testing_support::CanvasTest {
 protected:
  // The frame has to run between the two calls, so that the canvas has taken on the new window
  // size when the basic values are read from it. Call this before adding the widgets under test.
  void UseScreen(int width, int height) {
    game.backend->SetWindowSize(width, height);
    game.Frames(1);
    SceneMgr::SetBasicValues(*canvas);
  }
};

TEST_F(LayoutWidgets, GridCentresEachRowAndTakesTheirHeight) {
  SceneObject* node = AddNode(canvas, {0, 0}, {300, 0});
  SceneObject* content = AddNode(node, {0, 0}, {0, 0}, "Content");
  // A child that is already in the content is laid out too, ahead of the items added later.
  AddNode(content, {0, 0}, {100, 40});
  auto* grid = node->AddComponent<GridLayoutCenter>(glm::vec2(10, 20));
  for (const glm::vec2 size : {glm::vec2{100, 60}, {100, 30}, {500, 10}}) grid->AddItem(AddNode(canvas, {0, 0}, size));
  // Adding items changes nothing yet; the height follows in the next frame.
  EXPECT_EQ(node->Rect()->Size().y, 0);

  game.Frames(1);
  // The width of 300 holds 100 + 10 + 100 but not a third item, so the rows hold two, one and one.
  // A row 210 wide starts at -105, and the item of 500 gets a row of its own although it is too
  // wide. Downwards, half the spacing comes first: 10, then 10 + 60 + 20 = 90, then 90 + 30 + 20 =
  // 140. The last row of 10 and another half spacing make 160.
  const glm::vec2 expected[] = {{-105, -10}, {5, -10}, {-50, -90}, {-250, -140}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(content->Child(i)->Rect()->AnchoredPosition(), expected[i]) << i;
  EXPECT_EQ(node->Rect()->Size().y, 160);

  grid->Clear();
  game.Frames(1);
  EXPECT_EQ(content->ChildCount(), 0u);
}

TEST_F(LayoutWidgets, GridDropsAColumnForSparseRows) {
  // Four items of 100 with three gaps of 10 need 430. The width of 370 holds three (320) but not
  // four, and is chosen for 3 and 6 items, which then fill their rows. For 0 and 9 items the width
  // stays at the initial 1.
  const std::pair<int, float> widthByCount[] = {{0, 1}, {3, 370}, {4, 430}, {6, 370}, {7, 430}, {8, 430}, {9, 1}};
  for (const auto& [count, width] : widthByCount) {
    auto* grid = AddNode(canvas, {0, 0}, {1, 1})->AddComponent<GridLayoutCenter>(glm::vec2(10, 0));
    for (int i = 0; i < count; ++i) grid->AddItem(AddNode(canvas));
    grid->SetWidth(4);
    EXPECT_EQ(grid->RT().Size().x, width) << count;
  }
}

TEST_F(LayoutWidgets, RowIsLaidOutOnceAFrameAfterItWasAskedFor) {
  SceneObject* row = AddNode(canvas);
  for (int i = 0; i < 4; ++i) AddNode(row, {0, 7});
  auto* layout = row->AddComponent<MHorizontalLayout>(20);
  int layouts = 0;
  layout->func_refresh = [&] { ++layouts; };
  layout->Refresh();
  // Hidden after the request but before the layout runs, so this child must be left out: the three
  // others stand 100 + 20 apart around 0.
  row->Child(1)->SetActive(false);
  EXPECT_EQ(layouts, 0);

  game.Frames(3);
  // Three frames but one layout, as the request is used up by the first of them.
  EXPECT_EQ(layouts, 1);
  EXPECT_THAT(row->Child(0)->GetTransform().LocalPosition(), IsAt(-120, 7));
  EXPECT_THAT(row->Child(2)->GetTransform().LocalPosition(), IsAt(0, 7));
  EXPECT_THAT(row->Child(3)->GetTransform().LocalPosition(), IsAt(120, 7));

  // Being hidden meanwhile does not lose the request.
  layout->Refresh();
  row->SetActive(false);
  game.Frames(2);
  row->SetActive(true);
  game.Frames(1);
  EXPECT_EQ(layouts, 2);
}

TEST_F(LayoutWidgets, WidgetAdaptsScaleAndSizeToTheScreen) {
  using enum WidgetBase::EnumMode;
  using enum WidgetBase::EnumRule;
  struct Case {
    WidgetBase::EnumMode mode;
    WidgetBase::EnumRule rule;
    glm::vec2 ratio;
  };
  const Case cases[] = {{None, Uniform, {1, 1}},   {ScaleX, notUniform, {1.2, 1}}, {ScaleX, Uniform, {1.2, 1.2}},
                        {ScaleY, Uniform, {1, 1}}, {ScaleMin, Uniform, {1, 1}},    {ScaleMax, notUniform, {1.2, 1.2}}};
  // The ratios are 864 / 720 = 1.2 across and 1280 / 1280 = 1 down. Uniform applies the ratio of
  // the chosen axis to both, notUniform only to that axis, while ScaleMax uses the larger ratio
  // for both under either rule.
  UseScreen(864, 1280);
  for (const auto& [mode, rule, ratio] : cases) {
    SceneObject *scaled = AddNode(canvas), *sized = AddNode(canvas);
    // A scale other than 1 shows that the ratio multiplies what the node had, and the odd z shows
    // that depth is left alone.
    scaled->GetTransform().SetLocalScale({2, 2, 3});
    scaled->AddComponent<WidgetBase>(mode, None, rule);
    sized->AddComponent<WidgetBase>(None, mode, rule);
    EXPECT_THAT(scaled->GetTransform().LocalScale(), IsAt(2 * ratio.x, 2 * ratio.y));
    EXPECT_EQ(scaled->GetTransform().LocalScale().z, 3);
    EXPECT_THAT(sized->Rect()->Size(), IsAt(100 * ratio.x, 100 * ratio.y));
  }
}

TEST_F(LayoutWidgets, AreaFitKeepsOutOfTheCutOutsItIsAskedTo) {
  UseScreen(1440, 2560);
  // Builds a fresh node that fills the canvas on each call, so an earlier fit cannot affect the
  // next result.
  const auto fitted = [this](bool up, bool down) {
    SceneObject* node = AddNode(canvas);
    node->Rect()->Stretch();
    return node->AddComponent<AreaFitMono>(up, down)->RT().ScreenBounds();
  };
  EXPECT_EQ(fitted(true, true), (engine::Rect{0, 0, 1440, 2560}));
  game.backend->SetSafeAreaInsets({.top = 100, .bottom = 60});
  // Screen y runs upwards, so a cut-out at the top only shortens the rectangle, while one at the
  // bottom also moves its origin to 60.
  EXPECT_EQ(fitted(true, false), (engine::Rect{0, 0, 1440, 2460}));
  EXPECT_EQ(fitted(false, true), (engine::Rect{0, 60, 1440, 2500}));
}

TEST_F(LayoutWidgets, NodeHelpersKeepWhatTheyDoNotSet) {
  SceneObject* node = AddBox(AddNode(canvas, {10, 10}, {100, 100}, "Parent"), {1, 2}, {100, 40});
  engine::Transform& transform = node->GetTransform();
  transform.SetLocalScale({1, 1, 3});
  transform.SetLocalPosition({1, 2, 5});

  TransformExtend::SetScale(node, 2);
  TransformExtend::SetWidth(node, 70);
  TransformExtend::SetAnchorPosY(node, 9);
  // This x is in world space: the canvas centre is at 360 and the parent 10 further on, so 400
  // becomes a local x of 30.
  TransformExtend::SetPosX(node, 400);
  EXPECT_EQ(transform.LocalScale(), glm::vec3(2, 2, 3));
  EXPECT_EQ(node->Rect()->SizeDelta(), glm::vec2(70, 40));
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(30, 9, 5));

  EXPECT_EQ(TransformExtend::FindC<engine::Graphic>(canvas, "Parent/Box"), node->GetComponent<engine::Graphic>());
  // A path that leads nowhere, or a node without a rectangle, yields null and not an error.
  EXPECT_EQ(TransformExtend::FindC<engine::Graphic>(canvas, "Parent/Other"), nullptr);
  EXPECT_EQ(TransformExtend::RT(canvas->AddChild("Plain")), nullptr);
}

}  // namespace
}  // namespace shell
