/*
 * Holds the tuning constants of the dynamic difficulty and the types for those given per stage.
 * The ParseCell overloads read such a constant from its text, and DynamicDifficultyManager picks
 * the entry at index stage - 1.
 */
#pragma once
#include <string_view>
#include <vector>

#include "data/config/const_config.h"

namespace puzzle {

// One pair of bounds per difficulty stage, stage 1 first: "1:10|5:15".
template <class T>
struct StageRange {
  // As a level range, both bounds can be reached. As a threshold pair, a sum below `low` moves the
  // player a stage down and one above `high` a stage up; a sum equal to either stays.
  T low{};
  T high{};
};
using IntRanges = std::vector<StageRange<int>>;
using FloatRanges = std::vector<StageRange<float>>;

// False when an item is not two numbers joined by a colon; `out` is then unchanged. Text without
// items succeeds with an empty list.
bool ParseCell(std::string_view text, IntRanges& out);
bool ParseCell(std::string_view text, FloatRanges& out);

// The constants of the dynamic difficulty; the file describes each key.
struct DifficultyConst : data::ConstConfig<DifficultyConst, "DifficultyConst"> {
  // DifficultyStageRange needs exactly one entry per distinct stage of the DifficultyLevel table,
  // not counting kOutsideBands, or no stage can be loaded.
  CONFIG_FIELDS((int, StartRecordDifficultyLevel), (int, DifficultyLevelControl), (int, DifficultyDefaultStage),
                (IntRanges, DifficultyStageRange), (FloatRanges, DifficultyStageUpDownThreshold),
                (int, SampleLevelStatisticsNum), (data::FloatList, SampleLevelStatisticsWeighted),
                (int, InLevelFirstDifficulty), (data::IntMap, LvDifficultyVictoryAddLevelByTime),
                (int, LvDifficultyTimeoutFailedReduceValue), (int, LvDifficultyBoxFullFailedReduceValue),
                (int, LvDifficultyGameCloseFailedReduceValue), (float, LvDifficultyGameFailedProportion),
                (int, LvDifficultyGameFailedTime), (int, LvDifficultyGameFailedReduceValueTime),
                (int, LvDifficultyGameFailedReduceValue), (int, InLevelPurchaseDifficultyIsOn),
                (int, InLevelPurchaseDifficultyUnlockLevel), (int, InLevelPurchaseDifficultyCashFixValue),
                (int, InLevelPurchaseDifficultyGoldFixValue), (int, InLevelPurchaseDifficultyFixLimit),
                (int, DifficultyLoginFixOn), (int, DifficultyLoginFixMinDay), (int, DifficultyLoginFixOpenStage),
                (int, DifficultyLoginFixNum), (int, DifficultyLoginFixNumlimit),
                (int, DifficultyLoginFixNumDifficultyRestore), (data::IntMap, DifficultyLoginFixVictoryAddLevelByTime),
                (int, DifficultyLoginFixLevelTimeoutFailedReduceValue),
                (int, DifficultyLoginFixLevelBoxFullFailedReduceValue),
                (int, DifficultyLoginFixLevelGameCloseFailedReduceValue),
                (float, CommonShelfItemGridEmptyInitialProbability), (float, CommonShelfItemGridEmptyGrowthProbability))
};

}  // namespace puzzle
