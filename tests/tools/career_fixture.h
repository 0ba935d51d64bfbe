#pragma once
// Data for careers whose tries follow from the difficulty alone.
#include "data/db.h"
#include "data/records/user.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/tables/level_tables.h"
#include "support/config_fixture.h"

namespace levelbot {

// Level 2 has one second a group, except at difficulty level 1; two losses far from the goal take the next tries
// two levels lower, so a player at difficulty 5 loses four times and wins the fifth.
inline void EaseOnlyAtTheBottom() {
  auto& constants = testing_support::EditConfig<puzzle::DifficultyConst>();
  constants.StartRecordDifficultyLevel = 0;
  constants.DifficultyLevelControl = 0;
  constants.LvDifficultyVictoryAddLevelByTime = {};
  constants.LvDifficultyGameFailedProportion = 0.3f;
  constants.LvDifficultyGameFailedTime = 2;
  constants.LvDifficultyGameFailedReduceValueTime = 3;
  constants.LvDifficultyGameFailedReduceValue = 2;
  for (const auto& row : testing_support::EditConfig<puzzle::DifficultyLevelConfig>().Rows())
    const_cast<puzzle::DifficultyLevel&>(row).GroupDuration = row.LevelIndex == 1 ? 100 : 1;
  const_cast<puzzle::LevelData*>(testing_support::EditConfig<puzzle::LevelDataConfig>().FindRow(201))->Time = 0;
  data::DB::User().SetIsDifficultyLevelInit(true);
  data::DB::User().SetDifficultyLevel(5);
}

}  // namespace levelbot
