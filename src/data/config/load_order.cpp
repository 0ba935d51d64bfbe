/*
 * Holds two fixed lists and hands them out as spans: table names paired with a column count, and
 * the bare names of constant files. Neither function computes or copies anything, and callers see
 * the entries in the order written here.
 */
#include "data/config/load_order.h"

namespace data {

// The span only points at the array, so nobody has to free it, and it stays valid for the whole
// run.
std::span<const TableFile> TableFiles() {
  // Static storage is essential: a plain local array would be gone when the function returns,
  // leaving the span dangling. The span takes its length from the array, so a new entry needs no
  // count changed elsewhere. The number belongs to the name beside it: {"Gift", 19} stands for 19
  // columns.
  static constexpr TableFile kFiles[] = {
      {"ProductData", 6},
      {"ProductSet", 3},
      {"Gift", 19},
      {"GiftStalls", 6},
      {"GiftPopConditionFilter", 6},
      {"GiftPopConditionGroup", 4},
      {"Stores", 5},
      {"DirectPurchase", 8},
      {"DirectPurchaseStalls", 4},
      {"LevelSceneData", 3},
      {"LevelData", 16},
      {"LevelFixed", 8},
      {"LevelLoopStage", 13},
      {"LevelStage", 4},
      {"DifficultyLevel", 16},
      {"Resource", 4},
      {"ShopAdBox", 7},
      {"Revive", 4},
      {"VictoriesActivity", 4},
      {"LevelTurntable", 2},
      {"ModelChest", 5},
      {"BackGroundResource", 4},
      {"ActivityInfo", 8},
      {"GoldBlockActivityLevel", 3},
      {"GoldBockRankReward", 2},
      {"PosterData", 3},
      {"ProductUnlock", 3},
      {"ShortBattlePass", 5},
      {"ShortBattlePassReward", 8},
      {"GoldPigBankData", 5},
      {"StarActivityRank", 6},
      {"StarActivityPointAdd", 8},
      {"StarActivityRankLimit", 6},
      {"StarActivityReward", 14},
      {"UserLevelData", 4},
      {"SpecialBlockReward", 2},
      {"LevelTurntableReward", 6},
      {"RoadToRichesReward", 3},
      {"EndlessTreasureInfo", 7},
      {"AdjustEventCodes", 4},
      {"FacebookEventCodes", 2},
      {"VictoryBoosterReward", 2},
      {"VictoryBoosterDifficultChange", 5},
      {"WinningStreakRankingReward", 4},
      {"WinningStreakRankingAIFixedGrowthData", 6},
      {"WinningStreakRankingAISpecialGrowthData", 4},
      {"RankAIPlayerName", 3},
  };
  return kFiles;
}

std::span<const std::string_view> ConstFiles() {
  // Static for the same reason as the table list. These entries carry a name alone, since no
  // column count goes with a constant file.
  static constexpr std::string_view kFiles[] = {
      "EndlessTreasureConst",
      "RoadToRichesConst",
      "LevelViewConst",
      "AdsConst",
      "LevelDataConst",
      "GiftConst",
      "CommonConst",
      "VictoriesActivityConst",
      "BackgroundConst",
      "GoldBlockConst",
      "DifficultyConst",
      "PropGuidConst",
      "PigConst",
      "StarActivityConst",
      "VictoryRewardConst",
      "UserLevelConst",
      "SpecialRewardConst",
      "LevelTurntableConst",
      "GuideConst",
      "HardDifficultyConst",
      "BoosterConst",
      "VictoryBoosterConst",
      "WinningStreakConst",
  };
  return kFiles;
}

}  // namespace data
