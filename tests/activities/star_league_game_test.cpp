#include <gtest/gtest.h>

#include "activities/star_league/star_activity_manager.h"
#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/records/star_activity.h"
#include "engine/services.h"
#include "play/flow/game_manager.h"
#include "support/game_service.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/web_wait.h"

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

// With the game service, the season the home screen starts waits for the service's names; the join box comes once
// they have.
TEST(StarLeagueGame, OnlineTheBoardTakesTheServicesNamesAndTheJoinBoxStillPops) {
  GameService service;
  RunningGame game({.passedLevel = 20, .prepare = [&service] { service.ApplySettings(); }});
  game.RunUntil([] {
    SettleWeb();
    return DB::StarActivity().IsAutoEjectedDialog();
  });
  ASSERT_NE(FindNode("Root/Join"), nullptr);
  const std::vector<data::PlayerInfo> opponents = std::as_const(DB::StarActivity()).Players();
  ASSERT_EQ(opponents.size(), 29u);
  // The local name file's families are Stone and Brook; the service's are others.
  for (const data::PlayerInfo& opponent : opponents)
    EXPECT_FALSE(opponent.Name.ends_with(" Stone") || opponent.Name.ends_with(" Brook")) << opponent.Name;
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
