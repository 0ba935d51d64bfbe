/*
 * Checks where rectangles end up: from anchors and pivots, through scale and rotation, under
 * window sizes of different shape, and inside layout groups. Nodes hang below a root canvas of 720
 * by 1280 units with its pivot in the middle, where a canvas unit equals a pixel until a test
 * resizes the window. Direct changes to a rectangle can be read back at once, while layout groups
 * and new window sizes take effect in the next frame.
 */
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using testing_support::IsAt;
using UiLayout = testing_support::CanvasTest;

TEST_F(UiLayout, RectangleFollowsAnchorsPivotAndParentSize) {
  struct Case {
    glm::vec2 parent, anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;  // from the parent's bottom-left corner
  };
  // The last case, step by step: the anchors span x 150 to 450 and y 0 to 150, and the size delta
  // makes that 310 by 160. The pivot sits at the right end of the span plus the position, (455,
  // 5), so the left edge is 455 - 310 = 145.
  const Case cases[] = {
      {{400, 200}, {.5, .5}, {.5, .5}, {.5, .5}, {0, 0}, {100, 40}, {150, 80, 100, 40}},
      {{400, 200}, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 40}, {10, 20, 100, 40}},
      {{400, 200}, {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 40}, {290, 140, 100, 40}},
      {{600, 300}, {1, 1}, {1, 1}, {0, .5}, {-10, -20}, {100, 40}, {590, 260, 100, 40}},
      {{400, 200}, {0, 0}, {1, 1}, {.5, .5}, {0, 0}, {-20, -40}, {10, 20, 380, 160}},
      {{400, 200}, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {-20, -40}, {0, 40, 380, 160}},
      {{600, 300}, {0, 1}, {1, 1}, {.5, 1}, {0, -5}, {0, 50}, {0, 245, 600, 50}},
      {{600, 300}, {.25, 0}, {.75, .5}, {1, 0}, {5, 5}, {10, 10}, {145, 5, 310, 160}},
  };
  for (const Case& c : cases)
    for (const glm::vec2 parentPivot : {glm::vec2{.5, .5}, {0, 1}}) {
      SceneObject* parent = AddNode(canvas, {7, 9}, c.parent);
      parent->Rect()->SetPivot(parentPivot);
      RectTransform& rect = *AddNode(parent, c.position, c.sizeDelta)->Rect();
      rect.SetAnchors(c.anchorMin, c.anchorMax);
      rect.SetPivot(c.pivot);
      SCOPED_TRACE(&c - cases);
      EXPECT_THAT(rect.ScreenBounds().Min() - parent->Rect()->ScreenBounds().Min(), IsAt(c.expected.x, c.expected.y));
      EXPECT_THAT(rect.Size(), IsAt(c.expected.width, c.expected.height));
    }
}

TEST_F(UiLayout, AnchoredLocalAndWorldPositionsAreOneValue) {
  SceneObject* node = AddNode(canvas, {10, -20});
  node->Rect()->SetAnchor({0, 1});
  // The top left anchor lies at (-360, 640) from the canvas's pivot. SetAnchor keeps the anchored
  // position, so the node moves there plus (10, -20).
  EXPECT_THAT(node->GetTransform().LocalPosition(), IsAt(-350, 620));

  node->GetTransform().SetLocalPosition({0, 0, 3});
  EXPECT_THAT(node->Rect()->AnchoredPosition(), IsAt(360, -640));
  node->GetTransform().SetWorldPosition({20, 1200, 3});
  // World positions are screen pixels from the bottom left, so the anchor is at (0, 1280).
  EXPECT_THAT(node->Rect()->AnchoredPosition(), IsAt(20, -80));
  EXPECT_EQ(node->GetTransform().LocalPosition().z, 3);
}

TEST_F(UiLayout, ScreenPointsConvertThroughScaleAndRotation) {
  SceneObject* node = AddNode(canvas, {100, 0}, {100, 20});
  // A Z scale of 0 makes the full matrix impossible to invert, yet ScreenToLocal still has to work
  // in the plane.
  node->GetTransform().SetLocalScale({2, 2, 0});
  node->GetTransform().SetLocalEulerAngles({0, 0, 90});
  // 50 units along X are doubled to 100 and turned upwards from the node's centre at (460, 640).
  EXPECT_THAT(node->Rect()->LocalToScreen({50, 0}), IsAt(460, 740));
  EXPECT_THAT(node->Rect()->ScreenToLocal({460, 740}), IsAt(50, 0));
  EXPECT_TRUE(node->Rect()->ContainsScreenPoint({460, 730}));
  // 30 pixels to the right is 15 units across the turned node, which is only 10 high on either
  // side. Without the rotation the point would be inside.
  EXPECT_FALSE(node->Rect()->ContainsScreenPoint({490, 640}));
}

TEST_F(UiLayout, RootCanvasKeepsTheReferenceAreaOnEveryScreen) {
  SceneObject* corner = AddNode(canvas, {-50, -50});
  corner->Rect()->SetAnchor({1, 1});

  game.backend->SetWindowSize(1440, 2560);
  game.Frames(1);
  EXPECT_THAT(canvas->Rect()->Size(), IsAt(720, 1280));
  // The scale is 2, so the 100 unit box becomes 200 pixels and still touches the top right corner.
  EXPECT_EQ(corner->Rect()->ScreenBounds(), (Rect{1240, 2360, 200, 200}));

  // A screen wider than the reference keeps its height.
  game.backend->SetWindowSize(1080, 1440);
  game.Frames(1);
  // The scale is 1440 / 1280 = 1.125, which leaves 1080 / 1.125 = 960 units of width.
  EXPECT_THAT(canvas->Rect()->Size(), IsAt(960, 1280));
  EXPECT_EQ(corner->Rect()->ScreenBounds(), (Rect{967.5f, 1327.5f, 112.5f, 112.5f}));
}

TEST_F(UiLayout, RowSkipsHiddenChildrenAndLeavesThemAloneWhenDisabled) {
  SceneObject* row = AddNode(canvas, {0, 0}, {400, 100});
  auto* layout = row->AddComponent<HorizontalLayoutGroup>(20);
  SceneObject* first = AddNode(row, {0, 30}, {100, 40});
  AddNode(row)->SetActive(false);
  SceneObject* last = AddNode(row, {0, 0}, {60, 80});
  game.Frames(1);
  // The content is 100 + 20 + 60 = 180 wide and centred, so it starts at -90. The first child's
  // centre is at -40 and the last one's at 60. The hidden child adds neither width nor spacing,
  // and the first child's Y of 30 is overwritten.
  EXPECT_THAT(first->Rect()->AnchoredPosition(), IsAt(-40, 0));
  EXPECT_THAT(last->Rect()->AnchoredPosition(), IsAt(60, 0));

  layout->SetEnabled(false);
  last->Rect()->SetAnchoredPosition({5, 5});
  game.Frames(1);
  EXPECT_THAT(last->Rect()->AnchoredPosition(), IsAt(5, 5));
}

TEST_F(UiLayout, NestedGroupsFitTheirContentInOneFrame) {
  SceneObject* column = AddNode(canvas, {0, 0}, {300, 0});
  auto* layout = column->AddComponent<VerticalLayoutGroup>(10);
  layout->fitHeight = true;
  layout->padding = {.top = 5, .bottom = 15};
  SceneObject* grid = AddNode(column, {0, 0}, {210, 0});
  grid->AddComponent<GridLayoutGroup>(glm::vec2(100, 50), 2, glm::vec2(10, 10))->fitHeight = true;
  for (int i = 0; i < 3; ++i) AddNode(grid);
  SceneObject* label = AddNode(column, {0, 0}, {100, 0});
  const float textHeight = label->AddComponent<Text>("a\nb")->PreferredHeight();
  label->AddComponent<TextSizeFitter>(false, true);

  game.Frames(1);
  // Three cells in two columns need two rows, 50 + 10 + 50 = 110. The column can only add this up
  // in the same frame if the grid and the label get their heights first.
  EXPECT_THAT(column->Rect()->Size(), IsAt(300, 5 + 110 + 10 + textHeight + 15));
  EXPECT_NEAR(grid->Rect()->ScreenBounds().YMax(), column->Rect()->ScreenBounds().YMax() - 5, 0.01);
  // The third cell opens the second row: -105 + 50 across, and 55 - 60 - 25 down.
  EXPECT_THAT(grid->Child(2)->Rect()->AnchoredPosition(), IsAt(-55, -30));
}

}  // namespace
}  // namespace engine
