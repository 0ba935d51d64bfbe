/*
 * Drives the medal ranking through a season: offered, activated, played against computed
 * opponents, ended and rewarded. UpdateActivityState moves the season's flags to fit the clock and
 * the player's level, Activate joins it, AddMedals and ResetWinCount change the streak, and
 * Receive pays at the end. The tests read and edit the saved ranking data directly between these
 * calls, and a moved clock takes effect at the next update or growth call. The last test uses the
 * shipped tables to check that rivals keep growing.
 */
#include <gtest/gtest.h>

#include "activities/install.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/winning_streak_rank.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"
#include "winning_streak_constants.h"

namespace activities {
namespace {

using data::DB;
using foundation::DateTime;
using namespace testing_support;

class WinningStreakTest : public PlayerDataTest {
 protected:
  // InitData comes last because it takes in the tables installed above. Timed growth is set as
  // segments of length and step in seconds: steps of 600 in the first hour, of 1200 in the next
  // two, then of 3600 to the season's end.
  WinningStreakTest() {
    OpenShippedBundles();
    Install();
    auto& constants = SetWinningStreakConstants(3);
    constants.AIScoreFixedGrowthTimeInterval = {{3600, 600}, {7200, 1200}, {-1, 3600}};
    constants.UsePropAddIntegral = 1;
    constants.GoldCoinResurrectionAddIntegral = 3;
    InstallConfig<RankAIPlayerNameConfig>("1,Ann,0\n2,Bo,0\n3,Cy,0\n4,Di,0\n");
    InstallConfig<WinningStreakRankingRewardConfig>("1,1,0:100|10:2,gold\n2,2,0:50,silver\n");
    InstallConfig<WinningStreakRankingAIFixedGrowthDataConfig>("1,0,0,100,1,2\n");
    InstallConfig<WinningStreakRankingAISpecialGrowthDataConfig>("");
    Ranking().InitData();
  }

  static WinnerStreakRankManager& Ranking() { return WinnerStreakRankManager::Instance(); }
  static data::WinningStreakRankingData& Data() { return DB::WinningStreakRank().WinningStreakRankingData(); }
  // 2024-03-08 is a Friday.
  void SetLocal(int day, int hour, int minute = 0) {
    SetUtc(DateTime(2024, 3, day, hour, minute, 0, foundation::DateTimeKind::Local).ToUniversalTime());
  }
  // The update has to come first, since Activate does nothing until the season is open for play,
  // which takes level 20 on a Friday.
  void StartActivated(int hour = 10) {
    SetLocal(8, hour);
    Ranking().UpdateActivityState(false, 30);
    Ranking().Activate();
  }
};

// Level 5 sees nothing, 12 gets the preview and 20 may play. The end is already set in the
// preview, 86400 seconds after Friday 18:00, and one minute past it the activated season waits for
// its end dialog.
TEST_F(WinningStreakTest, ASeasonFollowsItsFlagsFromPreviewToEnd) {
  SetLocal(8, 18);
  Ranking().UpdateActivityState(false, 5);
  EXPECT_FALSE(Ranking().IsActivityStarted());
  Ranking().UpdateActivityState(false, 12);
  EXPECT_TRUE(Ranking().IsActivityInPreview());
  EXPECT_EQ(Data().EndTime, "20240309180000");
  Ranking().Activate();  // not yet offered
  EXPECT_FALSE(Ranking().IsHasState(ActivityState::Activated));

  Ranking().UpdateActivityState(true, 20);
  EXPECT_FALSE(Ranking().IsActivityInPreview());
  EXPECT_TRUE(Ranking().IsAutoPopActivateDialog());
  // Reading the answer clears it, so the second look is false.
  EXPECT_TRUE(Ranking().IsReturnMainScene());
  EXPECT_FALSE(Ranking().IsReturnMainScene());
  Ranking().Activate();
  EXPECT_TRUE(Ranking().IsActivityInProgress(false));

  SetLocal(9, 18, 1);
  Ranking().UpdateActivityState(false, 21);
  EXPECT_TRUE(Ranking().IsActivityInWaitingEnd());
  EXPECT_TRUE(Ranking().IsAutoPopEndDialog());
  Ranking().UpdateActivityState(false, 21);  // Saturday: the end stays due, nothing starts
  EXPECT_TRUE(Ranking().IsActivityInWaitingEnd());
}

// One update ends the season that wasn't joined and the next opens another, so two calls are
// needed. The new hour counts from 11:05, the time of that update, hence 12:05.
TEST_F(WinningStreakTest, ShortSeasonsFollowOneAnotherOnTheDay) {
  EditConfig<WinningStreakConst>().ActivityTime = {{5, 3600}};
  SetLocal(8, 10);
  Ranking().UpdateActivityState(false, 30);
  EXPECT_EQ(Data().EndTime, "20240308110000");
  SetLocal(8, 11, 5);
  Ranking().UpdateActivityState(false, 30);  // not activated: ended
  EXPECT_EQ(Data().State, ActivityState::Ended);
  Ranking().UpdateActivityState(false, 30);
  EXPECT_EQ(Data().EndTime, "20240308120500");
}

TEST_F(WinningStreakTest, ASeasonLengthOfZeroOpensNothing) {
  EditConfig<WinningStreakConst>().ActivityTime = {{5, 0}};
  SetLocal(8, 10);
  Ranking().UpdateActivityState(false, 30);
  EXPECT_FALSE(Ranking().IsActivityStarted());
  EXPECT_TRUE(log.Contains("season length of 0"));
}

// A stage holds until the next is reached: streaks 1 and 2 pay 1 medal, 3 and 4 pay 2, 5 and 6 pay
// 5.
TEST_F(WinningStreakTest, WinsEarnTheMedalsOfTheirStage) {
  StartActivated();
  std::vector<int> medals;
  for (int lv = 31; lv <= 36; ++lv) medals.push_back(Ranking().AddMedals(true, lv).second);
  EXPECT_EQ(medals, (std::vector{1, 1, 2, 2, 5, 5}));
  EXPECT_EQ(Data().MaxWinningStreakCount, 6);
}

// Repeating the reset for the same level changes nothing more. A reset at 40 blocks the win
// reported as 41, so the streak begins again at 1 with level 42.
TEST_F(WinningStreakTest, SpentEnergyResetsTheStreakOnce) {
  StartActivated();
  Ranking().AddMedals(true, 40);
  Ranking().ResetWinCount(true, 40, "Fail");
  Ranking().ResetWinCount(true, 40, "Fail");
  EXPECT_EQ(Data().WinningStreakCount, 0);
  EXPECT_EQ(Data().FailLevel, 40);
  EXPECT_FALSE(Ranking().AddMedals(true, 41).first);  // the level of the reset itself
  EXPECT_TRUE(Ranking().AddMedals(true, 42).first);
  EXPECT_EQ(Data().WinningStreakCount, 1);
}

// The player, Ann and Bo all hold 7 medals: the player comes first and Ann, with the lower id,
// second.
TEST_F(WinningStreakTest, TiesGoToThePlayer) {
  StartActivated();
  Data().AIsMedals = {{1, 7}, {2, 7}, {3, 2}};
  Data().Medals = 7;
  const auto list = Ranking().GetRankingsData();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(list[0].IsOwn);
  EXPECT_EQ(Ranking().GetOwnRankingData().Ranking, 1);
  EXPECT_EQ(list[1].Name, "Ann");
}

// Level 33, given to the update that finds the season over, still earns medals; 34 doesn't.
TEST_F(WinningStreakTest, ASeasonRunningOutInALevelStillCountsThatLevel) {
  StartActivated();
  SetLocal(9, 11);
  Ranking().UpdateActivityState(true, 33);
  EXPECT_TRUE(Ranking().IsActivityInWaitingEnd());
  EXPECT_TRUE(Ranking().AddMedals(true, 33).first);
  EXPECT_FALSE(Ranking().AddMedals(true, 34).first);
  EXPECT_TRUE(Ranking().IsReturnMainScene());
}

TEST_F(WinningStreakTest, SwitchingOffEndsARunningSeasonButKeepsADueEnd) {
  StartActivated();
  EditConfig<WinningStreakConst>().IsOpen = 0;
  Ranking().UpdateActivityState(false, 30);
  EXPECT_EQ(Data().State, ActivityState::Ended);

  EditConfig<WinningStreakConst>().IsOpen = 1;
  // Clears the flags of the season just ended, so that the second half starts from none.
  Data().State = 0;
  StartActivated();
  SetLocal(9, 11);
  Ranking().UpdateActivityState(false, 30);
  EditConfig<WinningStreakConst>().IsOpen = 0;
  Ranking().UpdateActivityState(false, 30);
  EXPECT_TRUE(Ranking().IsAutoPopEndDialog());
}

// By 10:30 there are three steps of 600 seconds. By 12:00 come three more and then three of 1200;
// by 14:30 three of 1200 and one of 3600. The stored time is that of the last whole step, 14:00,
// so the half hour left over isn't lost.
TEST_F(WinningStreakTest, TimedGrowthCountsSegmentByStep) {
  StartActivated(10);
  Data().AIsMedals = {{1, 0}};
  const auto grow = [&](int hour, int minute) {
    SetLocal(8, hour, minute);
    const int before = Data().AIsMedals[1];
    Ranking().AIFixedGrowth(Data());
    return Data().AIsMedals[1] - before;  // one medal per step
  };
  EXPECT_EQ(grow(10, 30), 3);
  EXPECT_EQ(Data().LastAIAddMedalsTime, "20240308103000");
  EXPECT_EQ(grow(12, 0), 6);
  EXPECT_EQ(Data().LastAIAddMedalsTime, "20240308120000");
  EXPECT_EQ(grow(14, 30), 4);
  EXPECT_EQ(Data().LastAIAddMedalsTime, "20240308140000");
}

// By 12:00 the first hour gives 6 steps and the open segment 2 of 1800 seconds. Friday 14:00 to
// Saturday 10:00 is 20 hours, or 40 steps, and past the season's end nothing is added.
TEST_F(WinningStreakTest, ASegmentOfLengthZeroGrowsToTheSeasonsEnd) {
  EditConfig<WinningStreakConst>().AIScoreFixedGrowthTimeInterval = {{3600, 600}, {0, 1800}};
  StartActivated(10);
  Data().AIsMedals = {{1, 0}};
  const auto grow = [&](int day, int hour) {
    SetLocal(day, hour);
    const int before = Data().AIsMedals[1];
    Ranking().AIFixedGrowth(Data());
    return Data().AIsMedals[1] - before;
  };
  EXPECT_EQ(grow(8, 12), 6 + 2);
  EXPECT_EQ(grow(8, 14), 4) << "past the first hour";
  EXPECT_EQ(grow(9, 10), 40) << "up to the season's end";
  EXPECT_EQ(grow(9, 14), 0);
}

// The target is 1.5 times the player's medals, 60 for 40 and 30 for 20, and an opponent at or past
// it isn't lowered. In the last case the player leads, so no opponent holds place 1 and that is
// logged.
TEST_F(WinningStreakTest, SpecialGrowthLiftsTowardsAShareOfThePlayer) {
  InstallConfig<WinningStreakRankingAISpecialGrowthDataConfig>("1,1,0,1.5\n");
  // The constructor took in an empty special growth table, so the new row needs another InitData.
  Ranking().InitData();
  StartActivated();
  Data().AIsMedals = {{1, 30}, {2, 10}, {3, 70}};
  Data().Medals = 40;
  Ranking().AISpecialGrowth(Data());  // place 1 holds the opponent at 70: already past 60
  EXPECT_EQ(Data().AIsMedals[3], 70);
  Data().AIsMedals = {{1, 30}, {2, 10}};
  Data().Medals = 20;
  Ranking().AISpecialGrowth(Data());
  EXPECT_GE(Data().AIsMedals[1], 30);

  Data().AIsMedals = {{2, 10}};
  Data().Medals = 40;  // the player is first
  Ranking().AISpecialGrowth(Data());
  EXPECT_TRUE(log.Contains("aI special growth error. no find ranking:1 ai"));
}

// The callback runs on each call, paid or not, which makes 3. Money comes once: the early call
// gives nothing, and the paid one leaves the season Ended, so the third adds nothing.
TEST_F(WinningStreakTest, ReceivingGrantsOnceOnlyWhileTheEndIsDue) {
  StartActivated();
  Data().AIsMedals = {{1, 0}};
  Data().Medals = 5;
  int completed = 0;
  Ranking().Receive(1, [&] { ++completed; });  // not due yet
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 0);
  SetLocal(9, 11);
  Ranking().UpdateActivityState(false, 30);
  Ranking().Receive(1, [&] { ++completed; });
  Ranking().Receive(1, [&] { ++completed; });
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 100);
  EXPECT_EQ(Data().State, ActivityState::Ended);
  EXPECT_EQ(completed, 3);
}

// The wheel has one sector for each stage, with brackets around the one the next win pays. A
// streak of 4 goes to 5 and reaches x5; from 7 the last stage still applies.
TEST_F(WinningStreakTest, TheWheelMarksTheNextWin) {
  StartActivated();
  // Stages 1, 3, 5: a streak of 3 goes to 4 with the next win, which pays stage 3's medals.
  Data().WinningStreakCount = 3;
  EXPECT_EQ(Ranking().NextWinMedals(), 2);
  EXPECT_EQ(WheelText(), " x1 [x2] x5 ");
  Data().WinningStreakCount = 4;
  EXPECT_EQ(WheelText(), " x1  x2 [x5]");
  Data().WinningStreakCount = 7;
  EXPECT_EQ(Ranking().NextWinMedals(), 5);
  Data().WinningStreakCount = 0;
  EXPECT_EQ(WheelText(), "[x1] x2  x5 ");
  // With a first stage of 0 the first win pays that stage, not the next one.
  EditConfig<WinningStreakConst>().StageCorrespondingMedal = {{0, 1}, {2, 2}, {3, 3}};
  EXPECT_EQ(Ranking().NextWinMedals(), 1);
  EXPECT_EQ(WheelText(), "[x1] x2  x3 ");
  // Below the first stage the next win pays nothing and no sector is marked.
  EditConfig<WinningStreakConst>().StageCorrespondingMedal = {{2, 4}, {6, 9}};
  EXPECT_EQ(Ranking().NextWinMedals(), 0);
  EXPECT_EQ(WheelText(), " x4  x9 ");
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// An end time that can't be read counts as passed: GetEndTime gives 0 and the season waits for its
// end, so the reward can still be taken.
TEST_F(WinningStreakTest, UnreadableSeasonTimesEndTheSeasonWithItsReward) {
  StartActivated();
  Data().EndTime = "garbage";
  Data().LastAIAddMedalsTime = "20249999";
  Ranking().UpdateActivityState(false, 30);
  EXPECT_TRUE(log.Contains("WinningStreakRank.EndTime"));
  EXPECT_TRUE(Ranking().IsActivityInWaitingEnd());
  EXPECT_EQ(Ranking().GetEndTime(), 0);
  Ranking().Receive(1, nullptr);  // first of three at 0 medals: ties go to the player
  EXPECT_EQ(DB::Bag().GetProp(data::PropID::Money), 100);
}

// The unreadable member is logged and the others are kept. The 12 medals, the end time and the
// three opponents would be missing from an empty record, so finding them proves the rest was read.
TEST_F(WinningStreakTest, ADamagedMemberKeepsTheRunningSeason) {
  StartActivated();
  Ranking().GmAddMedals(12);
  const std::string end = Data().EndTime;
  data::Json damaged = DB::WinningStreakRank().ToJson()["winningStreakRankingData"];
  damaged["Integral"] = "x";
  Store().SetString("WinningStreakRank.winningStreakRankingData", damaged.dump());
  ReadAsAtStart(DB::WinningStreakRank());
  Ranking().UpdateActivityState(false, 30);
  EXPECT_TRUE(Ranking().IsActivityInProgress(false));
  EXPECT_EQ(Data().Medals, 12);
  EXPECT_EQ(Data().EndTime, end);
  EXPECT_EQ(Data().AIsMedals.size(), 3u);
  EXPECT_TRUE(log.Contains("'Integral'"));
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

// The shipped tables: a Monday season of 72 hours against 19 opponents.
class WinningStreakShippedTest : public PlayerDataTest {
 protected:
  WinningStreakShippedTest() {
    OpenShippedBundles();
    Install();
    LoadShippedConfig();
  }
  // Hours after Monday 4 March 2024 10:00 local, the season's start.
  void At(double hours) {
    const DateTime monday(2024, 3, 4, 10, 0, 0, foundation::DateTimeKind::Local);
    // The update follows at once because that is when rivals grow.
    SetUtc(monday.AddHours(hours).ToUniversalTime());
    WinnerStreakRankManager::Instance().UpdateActivityState(false, 41);
  }
  static int TopRival() {
    int top = 0;
    for (const auto& [id, medals] : DB::WinningStreakRank().WinningStreakRankingData().AIsMedals)
      top = std::max(top, medals);
    return top;
  }
};

TEST_F(WinningStreakShippedTest, RivalsGrowThroughTheWholeSeason) {
  At(0);
  WinnerStreakRankManager::Instance().Activate();
  ASSERT_TRUE(WinnerStreakRankManager::Instance().IsActivityInProgress(false));
  std::map<int, int> top;
  // Hour 71 is the last whole hour inside the 72-hour season, so each look finds it still running.
  for (int hour = 1; hour <= 71; ++hour) {
    At(hour);
    top[hour] = TopRival();
  }
  RecordProperty("TopRivalAt1h", top[1]);
  RecordProperty("TopRivalAt24h", top[24]);
  RecordProperty("TopRivalAt71h", top[71]);
  EXPECT_GT(top[24], top[1]);
  EXPECT_GT(top[71], top[24]);
  // Six wins in a row earn 1 + 2 + 3 + 5 + 10 + 10 medals: not enough to lead a whole season.
  EXPECT_GT(top[71], 31);
}

}  // namespace
}  // namespace activities
