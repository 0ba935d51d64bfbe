/*
 * Plays a whole level in the running game and checks that the win moves the road on by one step.
 * The road widget of the victory dialog then runs its animation, and once its end event has come
 * the dialog's mask is inactive.
 */
#include <gtest/gtest.h>

#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/road_to_riches/road_to_riches_progress.h"
#include "data/db.h"
#include "data/records/road_to_riches.h"
#include "engine/scene_object.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/ui/layer_manager.h"
#include "support/level_player.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using testing_support::LevelGame;

// The shipped road opens at level 25 and is open on the fixed Wednesday of the running game.
TEST(RoadInGame, AWonLevelStepsOnAndTheVictoryScreensRoadLiftsItsMask) {
  LevelGame game(26);
  ASSERT_TRUE(RoadToRichesManager::Instance().IsActivityOpen(true));
  int over = 0;
  foundation::DispatcherMgr::OnG(RoadToRichesProgress::kAnimationOver, [&over] { ++over; });
  game.PlayToEnd();
  game.AwaitVictoryDialog();
  game.RunUntil([] { return testing_support::ContentOn(shell::LayerEnum::Popup) == "VictoryDialog"; });
  EXPECT_EQ(data::DB::RoadToRiches().PlayProgress(), 1);
  game.Seconds(4.5);
  EXPECT_EQ(over, 1);
  engine::SceneObject* mask = nullptr;
  if (auto* content = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CurrentContent())
    mask = content->Object().Find("AnimationMask");
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->ActiveSelf());
  RoadToRichesProgress* road = mask->Parent()->GetComponentInChildren<RoadToRichesProgress>();
  ASSERT_NE(road, nullptr);
  // One win fills one step of the first stretch: an interval of 5 would put the bar at 0.2. The
  // interval comes from the manager, so the check follows the shipped settings.
  EXPECT_FLOAT_EQ(road->BarFill(), 1.f / RoadToRichesManager::Instance().RewardInterval());
}

}  // namespace
}  // namespace activities
