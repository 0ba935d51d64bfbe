// The shelves of a wide level stand whole on the screen, on a phone's 720x1280 and on a taller, narrower one.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene3d/camera.h"
#include "engine/scene3d/physics.h"
#include "play/views/game_view.h"
#include "play/views/level_view.h"
#include "play/views/shelf_view.h"
#include "support/level_player.h"

namespace play {
namespace {

using testing_support::LevelGame;

struct Window {
  int width, height;
};
void PrintTo(const Window& window, std::ostream* os) { *os << window.width << "x" << window.height; }

class AWideLevel : public testing::TestWithParam<Window> {};

// Level 42 has three shelves side by side in its middle row, as wide as a 720x1280 screen allows.
TEST_P(AWideLevel, ShowsEveryShelfWholeOnTheScreen) {
  LevelGame game(42);
  game.backend->SetWindowSize(GetParam().width, GetParam().height);
  game.Frames(2);
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_TRUE(camera);
  const glm::vec2 screen(GetParam().width, GetParam().height);
  int shelves = 0;
  for (const auto& view : LevelGame::Manager().GameView()->LevelView()->ShelfViews()) {
    for (const engine::BoxCollider* collider : view->ShelfObject()->GetComponentsInChildren<engine::BoxCollider>()) {
      const engine::Bounds box = collider->Box().Transformed(collider->Object().GetTransform().WorldMatrix());
      for (const glm::vec3 corner : {box.Min(), box.Max()}) {
        const glm::vec3 point = camera->WorldToScreenPoint(corner);
        const std::string where = view->ShelfObject()->Name() + " at (" + std::to_string(point.x) + ", " +
                                  std::to_string(point.y) + ")";
        EXPECT_GE(point.x, 0) << where;
        EXPECT_LE(point.x, screen.x) << where;
        EXPECT_GE(point.y, 0) << where;
        EXPECT_LE(point.y, screen.y) << where;
      }
      ++shelves;
    }
  }
  EXPECT_GE(shelves, 9);
}

INSTANTIATE_TEST_SUITE_P(Windows, AWideLevel, testing::Values(Window{720, 1280}, Window{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace play
