#include <gtest/gtest.h>

#include "activities/install.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/star_league/star_league_screens.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "data/config/activity_info_config.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/records/winning_streak_rank.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/energy_port.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"
#include "winning_streak_constants.h"

namespace activities {
namespace {

using data::DB;
using foundation::DateTime;
using namespace testing_support;

struct NoEnergy : play::EnergyPort {
  bool HasEnergy() override { return false; }
  void OpenGetEnergyBox(std::function<void()>, std::function<void()>) override { ++boxes; }
  int boxes = 0;
};

class ActivityScreensTest : public PlayerDataTest {
 protected:
  ActivityScreensTest() {
    OpenShippedBundles();
    shell::Install();
    Install();
    SetUpLayers();
    foundation::DispatcherMgr::On("Popup_Closed", this, [this] { ++popupClosed; });
    foundation::DispatcherMgr::On("Winning_Streak_Ranking_End_Push_Close", this, [this] { ++endPushClose; });
    SetWinningStreakConstants(2);
    InstallConfig<RankAIPlayerNameConfig>("1,Ann,0\n2,Bo,0\n");
    InstallConfig<WinningStreakRankingRewardConfig>("1,1,0:100|10:2,gold\n");
    WinnerStreakRankManager::Instance().InitData();
    DB::User().SetMaxPassedLevel(30);
    SetUtc(DateTime(2024, 3, 8, 10, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());  // a Friday
  }
  static data::WinningStreakRankingData& Data() { return DB::WinningStreakRank().WinningStreakRankingData(); }
  static WinnerStreakRankManager& Ranking() { return WinnerStreakRankManager::Instance(); }
  // The activated season has run out; the player leads or trails the opponents.
  void EndSeason(bool lead) {
    Ranking().UpdateActivityState(false, 31);
    Ranking().Activate();
    Data().AIsMedals = {{1, 10}, {2, 20}};
    Data().Medals = lead ? 30 : 0;
    SetUtc(DateTime(2024, 3, 9, 11, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());
    Ranking().UpdateActivityState(false, 31);
    ASSERT_TRUE(Ranking().IsActivityInWaitingEnd());
  }

  int popupClosed = 0;
  int endPushClose = 0;
};

TEST_F(ActivityScreensTest, TheMedalsDialogIgnoresPressesForTwoSeconds) {
  int closed = 0;
  WinningStreakRankGetMedalsDialog::Create(5, [&] { ++closed; });
  app.Seconds(0.6);
  EXPECT_EQ(TextAt("Root/Medals"), "x5");
  ASSERT_TRUE(Click("Root/Close"));
  app.Seconds(1);
  ASSERT_TRUE(Click("Root/Close"));
  app.Seconds(0.2);
  EXPECT_EQ(closed, 0);
  app.Seconds(0.4);
  ASSERT_TRUE(Click("Root/Close"));
  app.Seconds(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ActivityScreensTest, ActivatingWithoutEnergyOpensTheEnergyBoxAndEntersNoLevel) {
  auto& energy = engine::Provide<play::EnergyPort>(std::make_unique<NoEnergy>());
  Ranking().UpdateActivityState(false, 31);
  std::optional<bool> entered;
  WinningStreakRankActivateDialog::Create([&](bool level) { entered = level; });
  app.Seconds(0.5);
  EXPECT_FALSE(Ranking().IsAutoPopActivateDialog());
  ASSERT_TRUE(Click("Root/Activate/ActivateButton"));
  app.Seconds(1);
  EXPECT_EQ(energy.boxes, 1);
  EXPECT_TRUE(Ranking().IsHasState(ActivityState::Activated));
  EXPECT_EQ(entered, false);
}

TEST_F(ActivityScreensTest, AnEndDialogWithoutRewardEndsTheSeasonAtOnce) {
  EndSeason(false);
  int closed = 0;
  WinningStreakRankEndDialog::Create([&] { ++closed; });
  app.Seconds(0.5);
  EXPECT_EQ(Data().State, ActivityState::Ended);
  EXPECT_EQ(FindNode("Root/Receive"), nullptr);  // hidden
  ASSERT_TRUE(Click("Root/True"));
  app.Seconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(endPushClose, 1);
}

TEST_F(ActivityScreensTest, ReceivingGrantsThePlacesReward) {
  EndSeason(true);
  WinningStreakRankEndDialog::Create(nullptr);
  app.Seconds(0.5);
  ASSERT_TRUE(Click("Root/Receive"));
  app.Seconds(1);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 100);
  EXPECT_EQ(Data().State, ActivityState::Ended);
  EXPECT_EQ(endPushClose, 1);
}

class StarLeagueScreensTest : public ActivityScreensTest {
 protected:
  StarLeagueScreensTest() {
    InstallConfig<data::ActivityInfoConfig>("2,1,Star league,15,20240101000000,3600,86400,x\n");
    auto& constants = EditConfig<StarActivityConst>();
    constants.AddPointTime = 3600;
    constants.StarActivityPlayerNumber = 5;
    constants.StarActivityRankLevelUp = 2;
    constants.StarActivityRankReduce = 4;
    InstallConfig<StarActivityRankConfig>("1,1,a,a,1,s\n2,1,a,a,2,s\n3,2,b,b,1,s\n");
    InstallConfig<StarActivityRewardConfig>("1,1,2,0:100,,,,,Box1,,,,,1\n2,1,1,0:100,,,,,Box1,,,,,1\n");
    InstallConfig<StarActivityPointAddConfig>("1,0,0,0,1,,,\n");
    League().InitData();
    League().UpdateRankConfig();
  }
  static StarActivityManager& League() { return StarActivityManager::Instance(); }
  // Season 0, joined at rank 1:2 with `points` against opponents of 10 to 13, is over.
  void EndSeasonAt(int points) {
    const auto at = [this](int day, int hour) {
      SetUtc(DateTime(2024, 1, day, hour, 0, 0, foundation::DateTimeKind::Local).ToUniversalTime());
    };
    at(1, 3);
    League().RefreshActivity(false);
    std::vector<data::PlayerInfo> opponents;
    for (int i = 0; i < 4; ++i) opponents.push_back({"P" + std::to_string(i), 10 + i});
    DB::StarActivity().Players().Set(opponents);
    DB::StarActivity().SetIsGetServerData(true);
    League().ActivationActivity();
    DB::StarActivity().SetStarCount(points);
    DB::StarActivity().SetRankLevelSmall(2);
    League().UpdateRankConfig();
    at(2, 3);
  }
};

TEST_F(StarLeagueScreensTest, ClaimingGrantsThePlacesRewardOnceAndPromotes) {
  EndSeasonAt(50);  // first
  shell::SceneMgr::AddTopNode(StarActivityManager::kEndingBoxPath);
  app.Seconds(0.5);
  EXPECT_EQ(FindNode("Root/Ok"), nullptr);  // hidden
  ASSERT_TRUE(Click("Root/GetRewards"));
  app.Seconds(0.5);
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 100);
  EXPECT_EQ(DB::StarActivity().RankLevelBig(), 2);
  EXPECT_EQ(DB::StarActivity().RankLevelSmall(), 1);
}

TEST_F(StarLeagueScreensTest, AnEndingWithoutRewardShowsOkAndTheRankChange) {
  EndSeasonAt(0);  // the player ends last, place 5: demoted, no reward
  shell::SceneMgr::AddTopNode(StarActivityManager::kEndingBoxPath);
  app.Seconds(0.5);
  EXPECT_EQ(FindNode("Root/GetRewards"), nullptr);  // hidden
  ASSERT_TRUE(Click("Root/Ok"));
  app.Seconds(1);
  EXPECT_EQ(DB::StarActivity().RankLevelSmall(), 1);
  ASSERT_NE(FindNode("Root/Rank"), nullptr);  // the rank-change box
  EXPECT_NE(TextAt("Root/Rank").find("1 - 1"), std::string::npos);
  EXPECT_EQ(DB::StarActivity().CurrentIssues(), 1);  // the next season started
}

}  // namespace
}  // namespace activities
