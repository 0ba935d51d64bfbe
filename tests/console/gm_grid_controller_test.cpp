/*
 * Fills a one-column grid in a canvas from the controller's command list, then hides and shows the
 * view again to see that its items come back.
 */
#include <gtest/gtest.h>

#include "console/gm_controller.h"
#include "console/gm_items.h"
#include "support/canvas_test.h"

namespace console {
namespace {

using namespace testing_support;

struct GMGridControllerTest : CanvasTest {};

TEST_F(GMGridControllerTest, TheGridListsEveryCommandAndIsReloadedWhenShownAgain) {
  engine::SceneObject* view = AddBox(canvas, {0, 0}, {200, 2000}, "View");
  engine::SceneObject* content = AddNode(view);
  auto* grid = view->AddComponent<shell::UIGridView>(
      content, shell::UIGridView::Settings{.itemSize = {200, 50}, .spacing = {0, 0}});
  auto item = std::make_shared<engine::Template>("GMItem", [](engine::SceneObject&) {});
  auto* controller = view->AddComponent<GMGridController>(grid, item);
  game.Frames(30);
  EXPECT_EQ(controller->GetItemCount(), 23);
  // A view 2000 high has room for 40 rows of 50, so the 23 items, indexes 0 to 22, fit without
  // scrolling.
  EXPECT_NE(grid->ItemAt(22), nullptr);
  EXPECT_EQ(grid->ItemAt(23), nullptr);
  view->SetActive(false);
  view->SetActive(true);
  game.Frames(30);
  EXPECT_NE(grid->ItemAt(0), nullptr);
}

}  // namespace
}  // namespace console
