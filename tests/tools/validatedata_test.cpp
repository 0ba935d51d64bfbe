/*
 * Runs the table checks over the shipped data, which must yield no fault, and over data damaged in
 * one place, which must yield a fault that names where the damage is. A ModelSession is opened
 * before any edit, because it loads the tables that the edits then change in place. The last test
 * plays levels instead, to catch a row that is well formed but makes its level unwinnable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levelbot/model_session.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/hard_difficulty_const.h"
#include "puzzle/tables/level_data_const.h"
#include "puzzle/tables/level_tables.h"
#include "puzzle/tables/product_tables.h"
#include "support/config_fixture.h"
#include "validatedata/play_checks.h"
#include "validatedata/table_checks.h"

namespace validatedata {
namespace {

using namespace puzzle;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::EditConfig;

// The rows come out const, so the cast lets a test write into the loaded table itself. front()
// needs a table with at least one row.
template <class Config>
auto& FirstRow() {
  const auto& row = EditConfig<Config>().Rows().front();
  return const_cast<std::remove_cvref_t<decltype(row)>&>(row);
}

TEST(ValidateData, TheShippedTablesAreSound) {
  const levelbot::ModelSession session;
  EXPECT_THAT(session.LoadErrors(), IsEmpty());
  EXPECT_THAT(CheckTables(), IsEmpty());
}

TEST(ValidateData, EachFaultNamesItsFileAndRow) {
  const std::pair<void (*)(), const char*> cases[] = {
      {[] { FirstRow<ProductDataConfig>().Size = 2; }, "ProductData 1: Size"},
      {[] { FirstRow<ProductSetConfig>().Products = {404}; }, "ProductSet 1: Products names 404"},
      {[] { FirstRow<ProductUnlockConfig>().ProductIds = {24}; }, "24 is unlocked twice"},
      {[] { FirstRow<LevelSceneDataConfig>().ShelfRes = nullptr; }, "ShelfRes names no shelf layout"},
      {[] { FirstRow<LevelDataConfig>().SceneId = 404; }, "LevelData 101: SceneId names 404"},
      {[] { FirstRow<LevelDataConfig>().RoundsEmptyPlaceCount = {9}; }, "LevelData 101: RoundsEmptyPlaceCount 9"},
      {[] { FirstRow<LevelDataConfig>().TotalProductCount = 500; }, "serves 500 groups"},
      {[] { FirstRow<LevelFixedConfig>().LevelIds = {404}; }, "LevelFixed 1: LevelIds names 404"},
      {[] { FirstRow<LevelStageConfig>().GoldProductStage = {}; }, "LevelStage 1: GoldProductStage"},
      {[] { FirstRow<LevelLoopStageConfig>().LevelSets = {404}; }, "LevelLoopStage 1: LevelSets names 404"},
      {[] { FirstRow<DifficultyLevelConfig>().NewWeights = {1}; }, "a weight list"},
      {[] {
         EditConfig<LevelDataConst>().ShelfLockRandomCount = {3, 1};
       },
       "LevelDataConst: ShelfLockRandomCount"},
      {[] { EditConfig<LevelDataConst>().ReviveRoundsEmptyPlaceCount[1] = 9; }, "LevelData 101: ReviveRounds"},
      {[] { EditConfig<LevelDataConst>().ReviveRoundsEmptyPlaceCount[0] = 2; }, "LevelDataConst: ReviveRounds"},
      {[] { EditConfig<HardDifficultyConst>().MaxLevel += 1; }, "HardDifficultyConst: no DifficultyLevel row"},
  };
  // The session comes before the damage, which edits the loaded tables. The match is loose because
  // one edit may break several checks.
  for (const auto& [damage, fault] : cases) {
    const levelbot::ModelSession session;
    damage();
    EXPECT_THAT(CheckTables(), Contains(HasSubstr(fault)));
  }
}

TEST(ValidateData, ALevelThatCannotBeWonIsAFault) {
  const levelbot::ModelSession session;
  // ElementsAre demands exactly this line, so a fault in another level would fail the test too.
  FirstRow<LevelDataConfig>().Time = 3;
  EXPECT_THAT(CheckLevelsAreWinnable(1, 2, 2), testing::ElementsAre("level 1: lost with all 2 seeds"));
  // This adds to the shorter time above. The table fault is now expected behind the level and seed
  // that met it.
  FirstRow<LevelDataConfig>().SceneId = 404;
  EXPECT_THAT(CheckLevelsAreWinnable(1, 1, 1), Contains(HasSubstr("level 1 seed 0: LevelData 101")));
}

}  // namespace
}  // namespace validatedata
