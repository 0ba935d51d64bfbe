/*
 * Samples screen points against the two door panels while a headless engine runs the clock. The
 * doors start apart, have met over the whole screen by 0.3 s, and part again after OpenTheDoor.
 */
#include "play/views/game_loading.h"

#include <gtest/gtest.h>

#include "play/views/install_views.h"
#include "support/headless_engine.h"
#include "support/ui_layers.h"

namespace play {
namespace {

TEST(LoadingDoor, CoversTheScreenUntilOpenedAndRemovesItselfASecondLater) {
  testing_support::HeadlessEngine world;
  InstallViews();
  testing_support::SetUpLayers();
  const engine::Handle door(shell::SceneMgr::AddNode<GameLoading>(GameLoading::kResource, shell::LayerEnum::Load));
  ASSERT_TRUE(door);
  const auto covers = [&](glm::vec2 point) {
    return door->Object().Find("Door/Left")->Rect()->ContainsScreenPoint(point) ||
           door->Object().Find("Door/Right")->Rect()->ContainsScreenPoint(point);
  };
  EXPECT_FALSE(covers({350, 640}));
  world.Seconds(0.3);
  for (const glm::vec2 point : {glm::vec2(1, 1), {359, 640}, {719, 1279}}) EXPECT_TRUE(covers(point));

  door->OpenTheDoor();
  world.Seconds(0.9);
  ASSERT_TRUE(door);
  EXPECT_FALSE(covers({1, 640}) || covers({719, 640}));
  // By now 1.1 s have passed since opening; the handle was still valid at 0.9 s, which brackets
  // the removal at one second.
  world.Seconds(0.2);
  EXPECT_FALSE(door);
}

}  // namespace
}  // namespace play
