/*
 * Feeds small made-up tables, shelf layouts and careers to the checks on variety and difficulty,
 * and compares the fault lines they report. The variety test replaces the stage tables inside a
 * session and refreshes the selector's loops before it asks for faults. The career test plays real
 * levels, so its expected lines depend on the seeds and the options given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/tables/level_tables.h"
#include "support/config_fixture.h"
#include "tools/career_fixture.h"
#include "validatedata/career_checks.h"
#include "validatedata/table_checks.h"
#include "validatedata/variety_checks.h"

namespace validatedata {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_support::InstallConfig;

std::vector<std::string> VarietyFaults(const VarietyRules& rules = {}) {
  Report report;
  CheckVariety(report, rules);
  return report.Faults();
}

// One loop step with two candidates: the first draw of a level's generator is 48271 times its number, so the pick
// follows the level's parity.
TEST(Variety, ARepeatingCycleIsReportedWithTheLevelsItRepeatsAt) {
  const levelbot::ModelSession session;
  // Level 31 draws 48271 * 31 = 1496401, which is odd and picks the second candidate, 10002; level
  // 32 draws an even number and picks 10001. A stage thus returns after two levels, inside the
  // window of three, and the ten levels hold two distinct sequences.
  InstallConfig<puzzle::LevelStageConfig>("1,1,10001,1\n2,1,10002,1\n");
  InstallConfig<puzzle::LevelLoopStageConfig>("1,1,1,31,0,1,0,0,0,1,0,0,0\n");
  // Must follow both installs, so that the loops are rebuilt from the new rows.
  puzzle::LevelSelector::Instance().RefreshLevelLoops();
  const std::vector<std::string> faults = VarietyFaults({.lastLevel = 40, .noRepeatWithin = 3, .leastSequences = 3});
  EXPECT_THAT(faults, Contains("LevelStage: stages 10001 repeat within 3 levels: at levels 32, 34, 36, 38, 40"));
  EXPECT_THAT(faults, Contains("LevelStage: stages 10002 repeat within 3 levels: at levels 31, 33, 35, 37, 39"));
  EXPECT_THAT(faults, Contains("LevelStage: levels 31-40 play 2 distinct stage sequences, fewer than 3"));
  EXPECT_THAT(faults, Contains("LevelData 10003: is neither a hand-made level's stage nor played in levels 31-40"));
  EXPECT_THAT(faults, Contains("LevelSceneData 91: layout Diamond is not played in levels 31-40"));
  EXPECT_THAT(faults, Not(Contains(HasSubstr("LevelData 101:"))));
  // Stages that return after two levels lie outside a window of one, so no repeat may be reported.
  EXPECT_THAT(VarietyFaults({.lastLevel = 31, .noRepeatWithin = 1, .leastSequences = 1}),
              Not(Contains(HasSubstr("repeat"))));
}

TEST(Variety, CommonShelvesOfOneOrTwoPlacesAreRefused) {
  // Sizes count tiles, three to a place: 3 and 6 make one and two places, 9 and 12 make three and
  // four.
  const std::pair<int, bool> cases[] = {{3, false}, {6, false}, {9, true}, {12, true}};
  for (const auto& [size, fits] : cases) {
    const auto layout = puzzle::ShelfLayout::Parse(
        foundation::Format(R"({{"Shelves": [{{"X": 0, "Y": 0}}, {{"X": 3, "Y": 0, "Size": {0}}}]}})", size), "Odd");
    ASSERT_TRUE(layout) << size;
    Report report;
    CheckCommonShelves(report, *layout);
    EXPECT_EQ(report.Faults().empty(), fits) << size;
  }
  // The same size 3 that is refused for a common shelf passes here, because the shelf's type is
  // Single.
  const auto dispenser = puzzle::ShelfLayout::Parse(
      R"({"Shelves": [{"X": 0, "Y": 0}, {"X": 3, "Y": 0, "Type": "Single", "Size": 3}]})", "Kiosk");
  Report report;
  CheckCommonShelves(report, *dispenser);
  EXPECT_THAT(report.Faults(), IsEmpty());
}

TEST(CareerChecks, ReportLevelsNotWonAndLongLosingRuns) {
  // Level 2 falls under the second pair, which allows one loss in a row up to level 3; the first
  // pair covers level 1 alone and allows none.
  EXPECT_THAT(CheckCareers({.options = {.firstLevel = 1, .lastLevel = 3, .moveSeconds = 2, .maxTries = 12},
                            .seeds = 1,
                            .losingRuns = {{1, 0}, {3, 1}},
                            .prepare = levelbot::EaseOnlyAtTheBottom}),
              ElementsAre("seed 0 level 2: lost 4 times in a row, more than 1"));
  const auto unwinnable = [] {
    const_cast<puzzle::LevelData*>(testing_support::EditConfig<puzzle::LevelDataConfig>().FindRow(101))->Time = 3;
  };
  // A career ends at the first level it does not win, so levels 2 and 3 add no lines.
  EXPECT_THAT(CheckCareers({.options = {.firstLevel = 1, .lastLevel = 3, .moveSeconds = 2, .maxTries = 4},
                            .seeds = 2,
                            .prepare = unwinnable}),
              ElementsAre("seed 0 level 1: not won in 4 tries", "seed 1 level 1: not won in 4 tries"));
}

}  // namespace
}  // namespace validatedata
