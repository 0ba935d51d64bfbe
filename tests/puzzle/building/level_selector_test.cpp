/*
 * Checks which loop step, stage sequence and flags the selector gives for a level number. SetLoops
 * installs both loop tables and then refreshes the selector, which is a shared instance, so each
 * call replaces the previous setup. The choices are repeatable because they depend on the level
 * number, so the expected values can be worked out by hand.
 */
#include "puzzle/building/level_selector.h"
#include "puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

class LevelSelectorTest : public PuzzleTest {
 protected:
  // Rows are "Id,LoopOrder,LevelSets,LevelThreshold", then IsDifficult and IsHardLevel.
  void SetLoops(const std::vector<std::tuple<const char*, int, int>>& steps) {
    std::string text;
    for (const auto& [start, difficult, hard] : steps)
      text += foundation::Format("{0},0,0,0,{1},0,0,0,{2},-1\n", start, difficult, hard);
    InstallConfig<LevelLoopStageConfig>(text);
    InstallConfig<LevelStageConfig>("11,1,,\n12,1|2,,\n13,1,,\n14,,,\n");
    selector.RefreshLevelLoops();
  }
  int SequenceOf(int level) const {
    const LevelLoopStage* step = nullptr;
    // The loop step comes back through the second argument, and the result is the sequence row.
    return selector.GetLoopLevel(level, step)->Id;
  }

  LevelSelector& selector = LevelSelector::Instance();
};

TEST_F(LevelSelectorTest, TheGreatestThresholdReachedGivesTheLoop) {
  // Rows are shuffled on purpose: LoopOrder decides the turn. From threshold 4 the steps 1, 2, 3
  // repeat, so level 9 is (9 - 4) mod 3 = 2, the third step. Level 2 is below both thresholds and
  // gets step 1.
  SetLoops({{"5,2,,50", 0, 0}, {"3,30,,4", 0, 0}, {"1,10,,4", 0, 0}, {"4,1,,50", 0, 0}, {"2,20,,4", 0, 0}});
  for (const auto& [level, step] : {std::pair{2, 1}, {4, 1}, {5, 2}, {9, 3}, {49, 1}, {50, 4}, {52, 4}, {53, 5}})
    EXPECT_EQ(selector.PickLoopStage(level)->Id, step) << level;
}

TEST_F(LevelSelectorTest, TheLevelNumberPicksAmongTheLabelledSequences) {
  // The first draw of level n is n * 48271.
  SetLoops({{"1,1,1,1", 0, 0}});
  // Label 1 fits 11, 12 and 13. For level 10, 482710 mod 3 = 1 picks the second, 12.
  EXPECT_THAT((std::vector{SequenceOf(10), SequenceOf(11), SequenceOf(12), SequenceOf(10)}),
              ElementsAre(12, 13, 11, 12));
  // Sequence 12 has both labels and is listed once for each, which doubles its chance. Level 1
  // gives 48271 mod 4 = 3, the last entry.
  SetLoops({{"1,1,2|1,1", 0, 0}});  // 12, 11, 12, 13
  EXPECT_THAT((std::vector{SequenceOf(1), SequenceOf(2), SequenceOf(3), SequenceOf(4)}), ElementsAre(13, 12, 11, 12));
  SetLoops({{"1,1,7,1", 0, 0}});  // no row has the label: all are candidates
  EXPECT_EQ(SequenceOf(1), 14);
}

TEST_F(LevelSelectorTest, HandMadeLevelsOverrideTheLoopsFlags) {
  SetLoops({{"1,1,,1", 1, -1}, {"2,1,,10", 0, 1}, {"3,2,,10", 0, 2}});
  InstallConfig<LevelFixedConfig>("4,,,0,0,0,0,0\n13,,,1,0,0,0,-1\n");
  // Levels 1 and 2 share a step whose hard flag -1 leaves it to the level's draw. Level 13 falls
  // on step 3, which is neither difficult nor hard, but its hand-made row makes it both.
  for (const auto& [level, difficult, hard] : {std::tuple{1, true, false},
                                               {2, true, true},
                                               {4, false, false},
                                               {10, false, true},
                                               {11, false, false},
                                               {13, true, true}}) {
    EXPECT_EQ(selector.CheckLevelIsDifficult(level), difficult) << level;
    EXPECT_EQ(selector.CheckLevelIsHard(level), hard) << level;
  }
}

}  // namespace
}  // namespace puzzle_test
