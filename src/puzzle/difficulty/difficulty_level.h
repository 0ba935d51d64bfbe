#pragma once
#include "data/config/table_config.h"

namespace puzzle {

// Rows of this stage belong to no band of the dynamic difficulty.
inline constexpr int kOutsideBands = 999;

// One tuning of the dynamic stash. The weight lists hold an entry per progress bracket.
struct DifficultyLevel {
  CONFIG_FIELDS((int, Id), (int, DifficultyStage),  // the band
                (int, LevelIndex),                  // the difficulty level that selects the row
                (int, IsUpDownDefaultLevel),        // 1: the level at which a player enters the band
                (int, GroupLimit),                  // the most product groups of a stage that the row serves
                (int, GroupDuration),               // seconds per group
                (int, InitNewWeight), (int, InitDoubleWeight), (int, InitSingleWeight),
                (data::IntList, RemainingGroupPercents),  // lower bounds of the brackets, descending
                (data::IntList, DoubleWeights), (data::IntList, SingleWeights), (data::IntList, NewWeights),
                (data::IntList, SinglePushDoubleWeights), (data::IntList, SinglePushSingleWeights),
                (data::IntList, SinglePushNewWeights))
};

class DifficultyLevelConfig : public data::TableConfig<DifficultyLevel, "DifficultyLevel"> {};

}  // namespace puzzle
