/*
 * Checks how a player's difficulty moves: wins and losses shift the level, a window of sample
 * levels shifts the stage, and purchases or a long absence ease it for a while. The manager is a
 * shared instance whose results are kept in the player's record, so tests write that record, call
 * the manager as the game would, and read the level or the announced rows. Restart followed by
 * Load shows what survives a new session. The expected numbers rest on the constants below.
 */
#include <gmock/gmock.h>

#include "data/records/user.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/difficulty/difficulty_fixture.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/ports/booster_port.h"
#include "puzzle/tables/level_tables.h"

namespace puzzle {
namespace {

using data::DB;
using testing::ElementsAre;
using testing::IsEmpty;
using Purchase = DynamicDifficultyManager::ChangeDifficultyType;

// Pairs are written key:value and list entries are split by a bar. DifficultyStageRange, for one,
// holds the lowest and highest level of stages 1, 2 and 3 in turn. Changing a value here shifts
// the worked numbers of many tests.
constexpr const char* kConstants = R"(StartRecordDifficultyLevel,5,
DifficultyLevelControl,5,
DifficultyDefaultStage,2,
DifficultyStageRange,1:6|1:10|2:10,
DifficultyStageUpDownThreshold,1:4|1:4|1:4,
SampleLevelStatisticsNum,3,
SampleLevelStatisticsWeighted,0.5|1,
InLevelFirstDifficulty,1,
LvDifficultyVictoryAddLevelByTime,60:2|30:1|0:0,
LvDifficultyTimeoutFailedReduceValue,3,
LvDifficultyBoxFullFailedReduceValue,1,
LvDifficultyGameCloseFailedReduceValue,2,
LvDifficultyGameFailedProportion,0.5,
LvDifficultyGameFailedTime,2,
LvDifficultyGameFailedReduceValueTime,1,
LvDifficultyGameFailedReduceValue,4,
InLevelPurchaseDifficultyIsOn,1,
InLevelPurchaseDifficultyUnlockLevel,8,
InLevelPurchaseDifficultyCashFixValue,3,
InLevelPurchaseDifficultyGoldFixValue,1,
InLevelPurchaseDifficultyFixLimit,5,
DifficultyLoginFixOn,1,
DifficultyLoginFixMinDay,2,
DifficultyLoginFixOpenStage,3,
DifficultyLoginFixNum,2,
DifficultyLoginFixNumlimit,6,
DifficultyLoginFixNumDifficultyRestore,2,
DifficultyLoginFixVictoryAddLevelByTime,0:0,
DifficultyLoginFixLevelTimeoutFailedReduceValue,7,
DifficultyLoginFixLevelBoxFullFailedReduceValue,6,
DifficultyLoginFixLevelGameCloseFailedReduceValue,5,
)";

// A player of stage 2, difficulty level 7, who has passed ten levels.
class DynamicDifficultyTest : public DifficultyTest {
 protected:
  DynamicDifficultyTest() {
    Load();
    DB::User().SetMaxPassedLevel(10);
    DB::User().SetDifficultyLevel(7);
    DB::User().SetIsDifficultyLevelInit(true);
  }
  // Called again after Restart to stand for a new session, so it must not touch the player's
  // record itself.
  void Load() {
    testing_support::InstallConfig<DifficultyConst>(kConstants);
    InstallRows(Band(1, 5) + Band(2, 3) + Band(3) + Band(999));
    Manager().InitData();
  }
  static DynamicDifficultyManager& Manager() { return DynamicDifficultyManager::Instance(); }
  static DifficultyConst& Constants() { return testing_support::EditConfig<DifficultyConst>(); }
  // This is the level in effect, including temporary easing, and may differ from the one stored in
  // the record.
  static int Level() { return Manager().GetFixedDifficultyLevel(false); }
  // Plays one sample level: each fail is counted and followed by a replay, then the win is judged.
  // The passed count goes up last, because the stage check takes the count from before the win.
  static void WinSampleLevel(int fails) {
    const int passed = DB::User().MaxPassedLevel();
    Manager().SetDifficultyStageData(true);
    for (int i = 0; i < fails; ++i) {
      Manager().AddFailCount(1);
      Manager().SetDifficultyStageData(true);
    }
    Manager().UpOrDownDifficultyStage(passed);
    DB::User().SetMaxPassedLevel(passed + 1);
  }
};

struct StreakBooster : BoosterPort {
  int GetDifficultChangeValue() override { return 2; }
  float GetSampleLevelValue() override { return 2; }
};

TEST_F(DynamicDifficultyTest, AWinTakesTheFirstWrittenKeyBelowTheSecondsLeft) {
  const struct {
    int from;
    float left;
    // Keys are compared strictly: 60.5 beats 60 and earns 2, while exactly 60 falls through to 30
    // and earns 1. Starting from 9, the gain of 2 stops at 10, the top of stage 2's range.
    int to;
  } cases[] = {{5, 60.5f, 7}, {5, 60, 6}, {5, 45, 6}, {5, 30, 5}, {5, 0, 5}, {9, 100, 10}};
  for (const auto& c : cases) {
    DB::User().SetDifficultyLevel(c.from);
    Manager().OnPassLevel(c.left);
    EXPECT_EQ(DB::User().DifficultyLevel(), c.to) << c.left;
  }
  // With key 0 written first, 100 seconds match it at once, so the level drops from 10 to 9 and
  // the better key 60 is not reached.
  Constants().LvDifficultyVictoryAddLevelByTime = {{0, -1}, {60, 2}};
  Manager().OnPassLevel(100);
  EXPECT_EQ(DB::User().DifficultyLevel(), 9);
}

TEST_F(DynamicDifficultyTest, RecordingStartsAtItsLevelFromTheBandsDefault) {
  DB::User().SetIsDifficultyLevelInit(false);
  DB::User().SetMaxPassedLevel(4);
  // Four passed levels are below the recording start of 5, so neither the loss nor the win leaves
  // a trace.
  Manager().OnLevelFailed(true, 1);
  Manager().OnReplayGameOrBackHome();
  Manager().OnPassLevel(100);
  EXPECT_FALSE(Manager().IsDynamicDifficultyControl());
  EXPECT_EQ(DB::User().DifficultyLevel(), 7);

  DB::User().SetMaxPassedLevel(5);
  // Recording begins from the default level 3 of stage 2, not from the stored 7. The win with 45
  // seconds left adds 1.
  Manager().OnPassLevel(45);
  EXPECT_TRUE(Manager().IsDynamicDifficultyControl());
  EXPECT_EQ(DB::User().DifficultyLevel(), 4);
}

TEST_F(DynamicDifficultyTest, TheLargestPendingReductionSurvivesARestartAndReplacesTheNextWinsGain) {
  // The first argument tells a timeout, which costs 3, from a full box, which costs 1. Going back
  // home costs 2, so the 3 from the timeout stays as the largest.
  Manager().OnLevelFailed(false, 0);
  EXPECT_EQ(Manager().NeedReducedDifficultLevel(), 1);
  Manager().OnLevelFailed(true, 0);
  Manager().OnReplayGameOrBackHome();
  Restart();
  Load();
  EXPECT_EQ(Level(), 7);
  // The win takes off the pending 3, 7 - 3 = 4, in place of its gain of 2. The next win earns the
  // gain again.
  Manager().OnPassLevel(100);
  EXPECT_EQ(Level(), 4);
  Manager().OnPassLevel(100);
  EXPECT_EQ(Level(), 6);
}

TEST_F(DynamicDifficultyTest, LossesFarFromTheGoalEaseTheLevelUntilItIsWon) {
  std::vector<int> levels;
  // Only a residual above 0.5 counts as far from the goal. The loss at exactly 0.5 neither counts
  // nor resets, so 0.6 is the second one and lowers 7 by 4. The limit of one reduction keeps later
  // losses at 3.
  for (const float residual : {0.9f, 0.5f, 0.6f, 0.9f, 0.9f}) {
    Manager().OnLevelFailed(false, residual);
    levels.push_back(Level());
  }
  EXPECT_THAT(levels, ElementsAre(7, 7, 3, 3, 3));
  Manager().OnPassLevel(0);
  // The win ends the easing and takes only the pending 1 of a full box from the stored 7.
  EXPECT_EQ(Level(), 6);
  EXPECT_EQ(DB::User().ConsecutiveFailTimes(), 0);
}

TEST_F(DynamicDifficultyTest, TheTightestGroupLimitServesAStage) {
  // Rows 3 and 5 tie on level and limit, and the one written first is chosen. A limit includes its
  // own number: 10 groups still fit row 4.
  InstallRows(Band(1) + Band(3) + Row(1, 2, 1) + Row(2, 2, 7, false, 30) + Row(3, 2, 7, false, 20) +
              Row(4, 2, 7, false, 10) + Row(5, 2, 7, false, 20));
  Manager().InitData();
  const std::pair<int, int> cases[] = {{10, 4}, {15, 3}, {20, 3}, {21, 2}, {31, 0}};
  for (const auto& [groups, id] : cases) EXPECT_EQ(IdOf(Manager().InitLevelDifficulty(0, groups, false)), id) << groups;
  // The last argument marks a warm-up stage, which uses level 1 whatever the player's level, and
  // its row is not announced.
  EXPECT_EQ(IdOf(Manager().InitLevelDifficulty(0, 10, true)), 1);
  // A correction of 1 asks for level 8, which stage 2 does not have here.
  EXPECT_EQ(IdOf(Manager().InitLevelDifficulty(1, 10, false)), 0);
  EXPECT_THAT(announced, ElementsAre(4, 3, 2, 0)) << "only changes of later stages' rows";
}

TEST_F(DynamicDifficultyTest, CorrectionAndBoosterMoveTheLevelWithinTheBand) {
  engine::Provide<BoosterPort>(std::make_unique<StreakBooster>());
  // The booster adds 2 to level 7 before the range is applied: a correction of 5 gives 14, cut to
  // 10, and -20 is raised to 1.
  const std::pair<int, int> cases[] = {{0, 209}, {-3, 206}, {5, 210}, {-20, 201}};
  for (const auto& [fix, id] : cases) EXPECT_EQ(IdOf(Manager().InitLevelDifficulty(fix, 10, false)), id);
  EXPECT_EQ(DB::User().DifficultyLevel(), 7);
}

TEST_F(DynamicDifficultyTest, PurchasesEaseTheRunningLevelUpToTheLimit) {
  Manager().InitLevelDifficulty(0, 10, false);
  // With true the gold fix of 1 is counted but not announced. The first cash purchase then makes
  // the total 4, row 203, the second is cut to the limit of 5, row 202, and the third changes
  // nothing.
  Manager().ChangeDifficultyInLevelWithType(Purchase::Gold, true);
  for (int i = 0; i < 3; ++i) Manager().ChangeDifficultyInLevelWithType(Purchase::Cash, false);
  // Building a level again starts without the purchase easing.
  Manager().InitLevelDifficulty(0, 10, false);
  // Seven passed levels are below the unlock level of 8, so this purchase has no effect.
  DB::User().SetMaxPassedLevel(7);
  Manager().ChangeDifficultyInLevelWithType(Purchase::Cash, false);
  EXPECT_THAT(announced, ElementsAre(207, 203, 202, 207));
}

TEST_F(DynamicDifficultyTest, APurchasePicksARowForTheRunningStageNotTheLastOneBuilt) {
  InstallRows(Band(1) + Band(2) + Band(3) + Row(1, 2, 6, false, 40) + Row(2, 2, 7, false, 40));
  Manager().InitData();
  const DifficultyLevel* big = Manager().InitLevelDifficulty(0, 35, false);
  Manager().InitLevelDifficulty(0, 10, false);
  // The stage with 10 groups was built last, but the running one has 35. One level easier must
  // therefore be row 1, with its limit of 40, and not 206, whose limit is 20.
  Manager().SetRunningStage(35, big);
  Manager().ChangeDifficultyInLevelWithType(Purchase::Gold, false);
  EXPECT_THAT(announced, ElementsAre(2, 207, 1));
}

TEST_F(DynamicDifficultyTest, APurchaseInAHardLevelDoesNotSwapItsRowForAnOrdinaryOne) {
  LevelFixed hard;
  hard.HardLevelValue = 5;
  int hardLevel = 0;
  // This call also marks the hard manager as being in a hard level, which is what holds the
  // ordinary purchase easing back.
  ASSERT_TRUE(HardDifficultyManager::Instance().IsHardLevel(false, hard, hardLevel));
  Manager().ChangeDifficultyInLevelWithType(Purchase::Gold, false);
  EXPECT_THAT(announced, IsEmpty());
}

TEST_F(DynamicDifficultyTest, WhoGetsTheLoginFix) {
  const struct {
    // The fix needs more than 2 days away and a level above 3. Each further day takes off 2
    // levels, so 3 days give -2, and 30 days stop at the limit of 6.
    int on, level, days, restore, offset;
  } cases[] = {{1, 7, 2, 2, 0}, {1, 3, 9, 2, 0}, {0, 7, 9, 2, 0}, {1, 7, 9, 0, 0}, {1, 7, 3, 2, -2}, {1, 4, 30, 2, -6}};
  for (const auto& c : cases) {
    Constants().DifficultyLoginFixOn = c.on;
    Constants().DifficultyLoginFixNumDifficultyRestore = c.restore;
    DB::User().SetDifficultyLevel(c.level);
    Manager().SetLoginFixDay(c.days);
    Manager().InitData();
    EXPECT_EQ(Manager().DifficultyInLoginFix(), c.offset) << &c - cases;
  }
}

TEST_F(DynamicDifficultyTest, TheLoginFixWearsOffWinByWinDespiteReloadsAndRestarts) {
  // Five days give (5 - 2) * 2 = 6 levels off, so play starts at 1. Losses use their own
  // reductions while the fix lasts.
  Manager().SetLoginFixDay(5);
  Manager().InitData();
  EXPECT_EQ(Manager().TimeoutFailedReduceValue(), 7);
  EXPECT_EQ(Manager().BoxFullFailedReduceValue(), 6);
  EXPECT_EQ(Manager().GameCloseFailedReduceValue(), 5);
  std::vector<int> levels{Level()};
  // Each win gives back 2 levels and, during the fix, adds no gain: 1, 3, 5. The third win returns
  // the last 2 and adds the ordinary 2, so 7 becomes 9.
  for (int win = 0; win < 3; ++win) {
    Manager().OnPassLevel(100);
    if (win == 1) Restart();
    Load();
    levels.push_back(Level());
  }
  // The win that ends the fix already earns the ordinary gain.
  EXPECT_THAT(levels, ElementsAre(1, 3, 5, 9));
}

TEST_F(DynamicDifficultyTest, TheLoginTimestampMovesOncePerLocalDate) {
  // Local time is 19800 seconds, or 5.5 hours, ahead of UTC. At 18:00 UTC it is still 23:30 on the
  // same date, and at 19:00 the next date has begun. The last check has the same day number in
  // another month, so the whole date must be compared.
  const std::pair<foundation::DateTime, bool> checks[] = {
      {{2024, 3, 5, 10}, true}, {{2024, 3, 5, 18}, false}, {{2024, 3, 5, 19}, true}, {{2024, 4, 5, 19}, true}};
  for (const auto& [utc, moves] : checks) {
    const int64_t before = DB::User().DifficultyLoginTimestamp();
    SetUtc(utc);
    Manager().CheckLoginTimestamp();
    EXPECT_EQ(DB::User().DifficultyLoginTimestamp(), moves ? clock->UtcSeconds() + 19'800 : before) << utc.ToString();
  }
}

TEST_F(DynamicDifficultyTest, AFullSampleWindowMovesTheStage) {
  const struct {
    const char* what;
    int stage;
    std::vector<int> fails;
    int newStage, newLevel;
  } cases[] = {
      {"not full", 2, {9, 9}, 2, 7},
      {"on the lower threshold", 2, {2, 0, 0}, 2, 7},
      {"on the upper threshold", 2, {2, 1, 2}, 2, 7},
      {"below", 2, {1, 0, 0}, 1, 5},
      {"the oldest rolls out", 2, {2, 0, 0, 0}, 1, 5},
      {"no stage below", 1, {0, 0, 0}, 1, 7},
      {"above, into a band without a default row", 2, {1, 2, 2}, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Checked before each case, so it covers the cases already run. The case that logs a message
    // has to stay last.
    EXPECT_THAT(log.Errors(), IsEmpty());
    DB::User().DifficultySampleLevelsFailCount().Clear();
    DB::User().BoosterVictoryValueOfSampleLevels().Clear();
    DB::User().SetDifficultyStage(c.stage);
    DB::User().SetDifficultyLevel(7);
    Manager().InitData();
    for (const int fails : c.fails) WinSampleLevel(fails);
    EXPECT_EQ(DB::User().DifficultyStage(), c.newStage);
    EXPECT_EQ(DB::User().DifficultyLevel(), c.newLevel);
  }
  EXPECT_TRUE(log.Contains("na find up down default level"));
  // Fail counts of levels already won are not piled up in the record.
  EXPECT_EQ(DB::User().CurrentLevelFailCount().size(), 1u);
}

TEST_F(DynamicDifficultyTest, OnlySampleLevelsCountAndTheBoosterWeighsTheirFails) {
  // A level that is not a sample adds nothing to the window.
  Manager().SetDifficultyStageData(false);
  Manager().UpOrDownDifficultyStage(10);
  EXPECT_EQ(DB::User().DifficultySampleLevelsFailCount().Count(), 0);

  WinSampleLevel(1);
  WinSampleLevel(0);
  engine::Provide<BoosterPort>(std::make_unique<StreakBooster>());
  // The booster value of 2 makes these 2 fails count as 4, so the window holds 0.5 + 0 + 4 = 4.5,
  // above the threshold of 4.
  WinSampleLevel(2);
  EXPECT_EQ(DB::User().DifficultyStage(), 3);
}

TEST_F(DynamicDifficultyTest, AStageThatLeftTheTableFallsBackToTheDefaultAtOnce) {
  DB::User().SetDifficultyStage(8);
  Manager().InitData();
  // Band 999 is installed as well but is not among the 3 stages counted.
  EXPECT_TRUE(log.Contains("stages count 3、difficulty stage 8、difficulty stage range length 3"));
  EXPECT_EQ(DB::User().DifficultyStage(), 2);
  EXPECT_EQ(IdOf(Manager().InitLevelDifficulty(0, 10, false)), 207);
}

TEST_F(DynamicDifficultyTest, BrokenTablesGiveNoRowAndCostThePlayerNothing) {
  DB::User().SetDifficultyStage(3);
  testing_support::InstallConfig<DifficultyConst>("DifficultyStageRange,1:x,\n");
  EXPECT_TRUE(log.Contains("DifficultyStageRange"));
  // With an empty table the stored stage 3 is kept, unlike a stage that is merely absent from a
  // filled table. Counting fails and wins must also work without rows.
  InstallRows("");
  Manager().InitData();
  Manager().AddFailCount(1);
  WinSampleLevel(1);
  EXPECT_EQ(Manager().GetFirstDifficultyLevel(), nullptr);
  EXPECT_EQ(Manager().InitLevelDifficulty(0, 10, false), nullptr);
  EXPECT_EQ(DB::User().DifficultyStage(), 3);
}

}  // namespace
}  // namespace puzzle
