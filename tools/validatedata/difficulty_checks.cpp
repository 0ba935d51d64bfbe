// The difficulty rows, and that one exists for every level that the constants can choose.
#include <algorithm>
#include <set>

#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/hard_difficulty_const.h"
#include "puzzle/tables/level_tables.h"
#include "validatedata/report.h"

namespace validatedata {
namespace {

using namespace puzzle;

// Tells whether at least one difficulty row satisfies the given condition; with no rows the answer
// is false.
template <class Accept>
bool AnyRow(Accept accept) {
  return std::ranges::any_of(Loaded<DifficultyLevelConfig>().Rows(), accept);
}

// Reports a stage and level for which no row can serve the largest puzzle. Both the dynamic and
// the hard checks use it to prove that each level their constants can choose has a row.
void RequireRowFor(Report& report, int stage, int level) {
  int groups = 0;
  // The need is the highest TotalProductCount over all levels. If that is 60, a row with
  // GroupLimit 60 will do and one with 50 will not.
  for (const LevelData& row : Loaded<LevelDataConfig>().Rows()) groups = std::max(groups, row.TotalProductCount);
  const bool served = AnyRow([&](const DifficultyLevel& row) {
    return row.DifficultyStage == stage && row.LevelIndex == level && row.GroupLimit >= groups;
  });
  report.Require(served, "no DifficultyLevel row of stage {0} and level {1} serves {2} groups", stage, level, groups);
}

// Checks what one row can show by itself; whether the rows together cover the levels is left to
// the checks below.
void CheckRow(Report& report, const DifficultyLevel& row) {
  report.Require(row.GroupDuration > 0, "GroupDuration must be positive");
  report.Require(row.InitNewWeight > 0, "InitNewWeight must be positive");
  const data::IntList& brackets = row.RemainingGroupPercents;
  report.Require(!brackets.empty() && std::ranges::is_sorted(brackets, std::greater<>{}),
                 "RemainingGroupPercents must descend");
  for (const data::IntList* weights :
       {&row.DoubleWeights, &row.SingleWeights, &row.NewWeights, &row.SinglePushDoubleWeights,
        &row.SinglePushSingleWeights, &row.SinglePushNewWeights}) {
    // The weight lists are read beside the brackets, so their lengths must agree. With 3 brackets,
    // a list of 2 or 4 weights fails, and so does one with a negative weight.
    report.Require(weights->size() == brackets.size() && std::ranges::none_of(*weights, [](int w) { return w < 0; }),
                   "a weight list needs one weight of 0 or more per bracket");
  }
}

// Checks the constants of the dynamic difficulty against the stages that have rows.
void CheckDynamic(Report& report) {
  std::set<int> bands;
  for (const DifficultyLevel& row : Loaded<DifficultyLevelConfig>().Rows()) bands.insert(row.DifficultyStage);
  // Rows marked as outside the bands belong to no dynamic stage. Left in, they would raise the
  // number of pairs asked for below by one.
  bands.erase(kOutsideBands);

  const DifficultyConst& constants = report.Open<DifficultyConst>();
  report.Require(bands.contains(constants.DifficultyDefaultStage), "DifficultyDefaultStage has no rows");
  report.Require(constants.DifficultyStageRange.size() == bands.size(), "DifficultyStageRange needs a pair per stage");
  report.Require(constants.DifficultyStageUpDownThreshold.size() == bands.size(),
                 "DifficultyStageUpDownThreshold needs a pair per stage");
  report.Require(!constants.SampleLevelStatisticsWeighted.empty(), "SampleLevelStatisticsWeighted is empty");
  // An empty map counts as sorted and passes.
  for (const data::IntMap* steps :
       {&constants.LvDifficultyVictoryAddLevelByTime, &constants.DifficultyLoginFixVictoryAddLevelByTime})
    report.Require(std::ranges::is_sorted(*steps, std::greater<>{}), "the keys of a victory map must descend");

  // A range has no stage number of its own; its place in the list gives it, so the first pair is
  // stage 1 and the third is stage 3.
  int stage = 0;
  for (const StageRange<int>& range : constants.DifficultyStageRange) {
    ++stage;
    report.Require(range.low <= range.high, "DifficultyStageRange of stage {0} is reversed", stage);
    report.Require(AnyRow([&](const DifficultyLevel& row) {
                     return row.DifficultyStage == stage && row.IsUpDownDefaultLevel == 1;
                   }),
                   "stage {0} has no default row", stage);
    // The first difficulty is checked in each stage apart from the range, since it need not lie
    // within it.
    RequireRowFor(report, stage, constants.InLevelFirstDifficulty);
    // Both ends count: a range of 3 to 5 asks for rows at 3, 4 and 5. A reversed range runs no
    // step, so only the reversal is reported.
    for (int level = range.low; level <= range.high; ++level) RequireRowFor(report, stage, level);
  }
}

// Checks the hard difficulty, whose rows share the table with the dynamic stages and are told
// apart by TableStage.
void CheckHard(Report& report) {
  const HardDifficultyConst& hard = report.Open<HardDifficultyConst>();
  report.Require(hard.MinLevel <= hard.DefaultLevel && hard.DefaultLevel <= hard.MaxLevel,
                 "DefaultLevel lies outside MinLevel and MaxLevel");
  for (int level = hard.MinLevel; level <= hard.MaxLevel; ++level) RequireRowFor(report, hard.TableStage, level);
  for (const data::IntList* condition : {&hard.PropUseLevelDownCondition, &hard.GoldEnergyLevelDownCondition,
                                         &hard.GoldReviveLevelDownCondition, &hard.RestartLevelDownCondition})
    report.Require(!condition->empty(), "a condition list is empty");

  // Within the hard stage a level may have one row only. Rows of other stages are passed over, so
  // they may use the same LevelIndex.
  std::set<int> levels;
  for (const DifficultyLevel& row : Loaded<DifficultyLevelConfig>().Rows()) {
    if (row.DifficultyStage == hard.TableStage)
      report.Require(levels.insert(row.LevelIndex).second, "hard level {0} has two rows", row.LevelIndex);
  }
}

}  // namespace

// Runs the row checks first and the coverage checks after them, all into the caller's report.
void CheckDifficulty(Report& report) {
  report.EachRow<DifficultyLevelConfig>([&](const DifficultyLevel& row) { CheckRow(report, row); });
  CheckDynamic(report);
  CheckHard(report);
}

}  // namespace validatedata
