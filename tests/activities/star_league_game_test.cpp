#include <gtest/gtest.h>

#include "activities/star_league/star_activity_manager.h"
#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/records/star_activity.h"
#include "engine/services.h"
#include "play/flow/game_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace activities {
namespace {

using data::DB;
using namespace testing_support;

TEST(StarLeagueGame, TheJoinBoxPopsOnHomeAndJoiningStartsALevel) {
  RunningGame game({.passedLevel = 20});
  game.RunUntil([] { return DB::StarActivity().IsAutoEjectedDialog(); });
  ASSERT_NE(FindNode("Root/Join"), nullptr);
  EXPECT_EQ(DB::StarActivity().Players().Count(), 29);
  // Presses count once the box has opened.
  game.RunUntil([] { return Click("Root/Join") && DB::StarActivity().IsGetJoinReward(); }, 5);
  game.AwaitPlay();
  EXPECT_TRUE(DB::StarActivity().IsGetJoinReward());
}

TEST(StarLeagueGame, AFirstWinPutsItsStarsOnTheBoard) {
  LevelGame game(21);
  // The join box popped on the home screen on the way in; this player joins from the board instead.
  if (FindNode("Root/Join")) game.RunUntil([] { return Click("Root/Close"); }, 5);
  game.RunUntil([] { return FindNode("Root/Join") == nullptr; }, 5);
  engine::Service<data::MergedFeaturesPort>().RefreshStarLeague();
  StarActivityManager::Instance().ActivationActivity();
  ASSERT_TRUE(StarActivityManager::Instance().IsActivityOpen(true));
  game.AwaitLevel();
  game.PlayToEnd();
  game.RunUntil([] { return DB::StarActivity().StarCount() > 0; });
  StarActivityManager::Instance().ChangePlayerInfo();  // as the league dialog does when it opens
  const auto mine = StarActivityManager::Instance().GetMyRankInfo();
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->PlayerInfo.Point, DB::StarActivity().StarCount());
}

}  // namespace
}  // namespace activities
