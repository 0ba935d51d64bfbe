/*
 * Checks the separate difficulty of hard levels. A level's base value comes from its hand-made row
 * or loop step, clean wins raise later hard levels, and struggles or purchases lower the current
 * one for its replays. The tests report events to the shared manager, then build again with or
 * without the repeat flag to see which corrections apply. Corrections live in the player's record
 * and must outlast Restart, while passing the level clears those meant for replays.
 */
#include <gmock/gmock.h>

#include "data/records/hard_difficulty.h"
#include "data/records/user.h"
#include "puzzle/difficulty/difficulty_fixture.h"
#include "puzzle/difficulty/hard_difficulty_const.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/tables/level_tables.h"

namespace puzzle {
namespace {

using data::DB;
using testing::ElementsAre;
using Struggle = void (HardDifficultyManager::*)();

// A condition list gives the number of events needed for each step down, and its last entry
// repeats. With 3|2 the steps come at events 3, 5 and 7. A maximum of -1 sets no limit on the
// steps.
constexpr const char* kConstants = R"(TableStage,9,
DefaultLevel,5,
MinLevel,2,
MaxLevel,9,
UpLevelCount,1,
PropUseLevelDownCondition,3|2,
PropUseLevelDownCount,1,
PropUseLevelDownMaxTimes,-1,
GoldEnergyLevelDownCondition,2,
GoldEnergyLevelDownCount,2,
GoldEnergyLevelDownMaxTimes,1,
GoldReviveLevelDownCondition,2|1,
GoldReviveLevelDownCount,3,
GoldReviveLevelDownMaxTimes,-1,
RestartLevelDownCondition,2|3,
RestartLevelDownCount,1,
RestartLevelDownMaxTimes,2,
PurchaseLevelDownValues,5:2|1:1,
PurchaseLevelDownMaxTimes,2,
)";

// Level 1 is hard and level 2 is not.
class HardDifficultyTest : public DifficultyTest {
 protected:
  HardDifficultyTest() { Load(); }
  void Load() {
    testing_support::InstallConfig<HardDifficultyConst>(kConstants);
    testing_support::InstallConfig<LevelFixedConfig>("1,1,,1,0,0,0,8\n2,1,,0,0,0,0,0\n");
    InstallRows(Band(1) + Band(9));
    Manager().InitData();
  }
  static HardDifficultyManager& Manager() { return HardDifficultyManager::Instance(); }
  static int Build(bool isRepeat, int hardLevelValue = 8) {
    LevelFixed row;
    row.HardLevelValue = hardLevelValue;
    // Starts at -1 so that a result the manager did not write would show up.
    int level = -1;
    EXPECT_EQ(Manager().IsHardLevel(isRepeat, row, level), hardLevelValue != 0);
    EXPECT_EQ(Manager().IsHard(), hardLevelValue != 0);
    return level;
  }
};

TEST_F(HardDifficultyTest, ThePassFixRaisesALevelButNeverLowersItBelowItsBase) {
  const struct {
    int value, passFix, level;
  } cases[] = {{0, 3, 0}, {-1, 0, 5}, {-1, -2, 5}, {-1, 2, 7}, {8, 2, 9}, {1, 0, 2}, {12, -5, 9}};
  for (const auto& c : cases) {
    DB::HardDifficulty().SetPassFixedLevel(c.passFix);
    EXPECT_EQ(Build(false, c.value), c.level) << c.value << " " << c.passFix;
  }
  EXPECT_EQ(IdOf(Manager().GetHardDifficultyLevel(5)), 905);
  EXPECT_EQ(Manager().GetHardDifficultyLevel(11), nullptr);
}

TEST_F(HardDifficultyTest, ALoopStepIsHardAlwaysNeverOrByTheLevelsOwnCoin) {
  // The first draw of level n is 48271 n mod 100: 71 for level 1, 42 for level 2.
  const struct { int flag, levelId, level; } cases[] = {{1, 1, 6}, {0, 2, 0}, {2, 2, 0}, {-1, 1, 0}, {-1, 2, 6}};
  for (const auto& c : cases) {
    LevelLoopStage step;
    step.IsHardLevel = c.flag;
    step.HardLevelValue = 6;
    int level = -1;
    EXPECT_EQ(Manager().IsHardLevel(false, c.levelId, step, level), c.level != 0);
    EXPECT_EQ(level, c.level);
  }
}

TEST_F(HardDifficultyTest, EachStruggleStepsDownByItsOwnConditionsAndOnlyReplaysKeepTheSteps) {
  const struct {
    Struggle struggle;
    std::vector<int> levels, announced;
  } cases[] = {
      {&HardDifficultyManager::SetUseProp, {8, 8, 7, 7, 6, 6, 5}, {907, 906, 905}},
      {&HardDifficultyManager::SetGoldEnergy, {8, 6, 6, 6}, {906}},
      {&HardDifficultyManager::SetGoldRevive, {8, 5, 2, 2}, {905, 902, 902}},
      {&HardDifficultyManager::SetLevelRestart, {8, 7, 7, 7, 6, 6, 6, 6}, {907, 906}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    announced.clear();
    ASSERT_EQ(Build(true), 8);
    for (const int level : c.levels) {
      (Manager().*c.struggle)();
      EXPECT_EQ(Manager().CurrentLevel(), level);
    }
    EXPECT_EQ(announced, c.announced);
    Restart();
    Load();
    // A fresh build ignores the stored steps without erasing them, so the replay after it still
    // gets them. Passing the level then clears them for the next case.
    EXPECT_EQ(Build(false), 8);
    EXPECT_EQ(Build(true), c.levels.back());
    Manager().SetLevelPass();
  }
  // Each of the four lowered levels took 1 off the pass fix, which the table above shows does not
  // pull a base value down.
  EXPECT_EQ(Manager().PassFixLevel(), -4);
}

TEST_F(HardDifficultyTest, OnlyACleanWinRaisesTheNextHardLevel) {
  // One event is below each condition and lowers nothing, yet it is enough to deny the raise after
  // the win.
  for (const Struggle struggle : {&HardDifficultyManager::SetUseProp, &HardDifficultyManager::SetGoldRevive,
                                  &HardDifficultyManager::SetLevelRestart}) {
    (Manager().*struggle)();
    Manager().SetLevelPass();
    EXPECT_EQ(Manager().PassFixLevel(), 0);
  }
  // A single gold energy purchase does not spoil the win, so the default level 5 becomes 6, even
  // after a restart.
  Manager().SetGoldEnergy();
  Manager().SetLevelPass();
  Restart();
  Load();
  EXPECT_EQ(Build(false, -1), 6);
}

TEST_F(HardDifficultyTest, PurchasesTakeOffLevelsByPriceUpToTheLimit) {
  Build(false);
  // A price takes the first key it reaches: 4.99 takes off 1, and exactly 5 takes off 2. The 0.99
  // reaches no key and uses up no turn, and 99 comes after the limit of two.
  for (const float price : {0.99f, 4.99f, 5.f, 99.f}) Manager().SetPurchase(price);
  EXPECT_THAT(announced, ElementsAre(907, 905));
  EXPECT_EQ(Build(true), 5);
  EXPECT_TRUE(DB::HardDifficulty().IsPurchase());
  Manager().SetLevelPass();
  EXPECT_EQ(Manager().RepeatFixLevel(), 0);
  EXPECT_FALSE(DB::HardDifficulty().IsPurchase());
}

TEST_F(HardDifficultyTest, SpendingBeforeAnOrdinaryLevelIsNotRecorded) {
  // With one level passed the next is level 2, which is not hard, so spending leaves no mark.
  DB::User().SetMaxPassedLevel(1);
  Manager().SetGoldEnergy();
  Manager().SetPurchase(9);
  EXPECT_EQ(DB::HardDifficulty().GoldEnergyTimes(), 0);
  EXPECT_EQ(DB::HardDifficulty().PurchaseDownLevelCount(), 0);
}

TEST_F(HardDifficultyTest, AnEmptyConditionListNeverStepsDown) {
  // Without a condition there is no count to reach, so using a prop takes off no level.
  testing_support::EditConfig<HardDifficultyConst>().PropUseLevelDownCondition.clear();
  Manager().SetUseProp();
  EXPECT_EQ(Manager().RepeatFixLevel(), 0);
}

}  // namespace
}  // namespace puzzle
