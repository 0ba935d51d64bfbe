/*
 * Declares the constants and the four row tables that the ranking is configured with. Each type
 * lists its fields through CONFIG_FIELDS or wraps such a row in a table, and the text given to the
 * base names its source.
 */
#pragma once
// The winning-streak ranking's tables and constants.
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct WinningStreakConst : data::ConstConfig<WinningStreakConst, "WinningStreakConst"> {
  // While the season is in preview, the activation dialog shows OfficiallyOpenLevel as the level
  // to reach. The order of StageCorrespondingMedal matters, because pairs are addressed by
  // position: with stages 1, 3 and 5, a streak of 4 takes index 1.
  CONFIG_FIELDS((int, IsOpen), (int, PreviewOpenLevel), (int, OfficiallyOpenLevel),
                (data::IntMap, ActivityTime),             // weekday (0 Sunday) to season seconds, in text order
                (data::IntMap, StageCorrespondingMedal),  // streak stage to medals, ascending stages
                (int, AICount),
                (data::IntMap, AIScoreFixedGrowthTimeInterval),  // segment length to growth interval, seconds
                (int, UsePropAddIntegral), (int, GoldCoinResurrectionAddIntegral))
};

struct WinningStreakRankingReward {
  // Rewards maps an item's id to its count. SkinName has to be one of the skins that the board
  // gives its chest.
  CONFIG_FIELDS((int, Id),  // the place
                (int, Ranking), (data::IntMap, Rewards), (std::string, SkinName))
};
class WinningStreakRankingRewardConfig
    : public data::TableConfig<WinningStreakRankingReward, "WinningStreakRankingReward"> {};

struct RankAIPlayerName {
  CONFIG_FIELDS((int, Id), (std::string, Name), (int, Score))
};
class RankAIPlayerNameConfig : public data::TableConfig<RankAIPlayerName, "RankAIPlayerName"> {};

struct WinningStreakRankingAIFixedGrowthData {
  // With OwnedMaxMedal 20 the highest total that fits is 19, and with GrowthMaxMedal 4 a step adds
  // at most 3.
  CONFIG_FIELDS((int, Id), (int, OwnedMinMedal), (int, OwnedMaxMedal),                   // exclusive; below 1 no bound
                (int, GrowthProbability), (int, GrowthMinMedal), (int, GrowthMaxMedal))  // exclusive
};
class WinningStreakRankingAIFixedGrowthDataConfig
    : public data::TableConfig<WinningStreakRankingAIFixedGrowthData, "WinningStreakRankingAIFixedGrowthData"> {};

struct WinningStreakRankingAISpecialGrowthData {
  CONFIG_FIELDS((int, Id), (int, Ranking), (data::IntList, BehaviorIntegral), (data::FloatList, GrowthRate))
};
class WinningStreakRankingAISpecialGrowthDataConfig
    : public data::TableConfig<WinningStreakRankingAISpecialGrowthData, "WinningStreakRankingAISpecialGrowthData"> {};

}  // namespace activities
