#pragma once
// The fixed orders of a configuration load: tables, constant files, then the managers' data initialisation.
#include <span>
#include <string_view>

namespace data {

struct TableFile {
  std::string_view name;
  int columns;
};

std::span<const TableFile> TableFiles();
std::span<const std::string_view> ConstFiles();

// In call order.
enum class DataInit {
  StoreRef,
  DirectPurchaseRef,
  DynamicDifficultyManager,
  GiftManager,
  DirectPurchaseManager,
  AdRewardBoxManager,
  ReviveManager,
  AdManager,
  GameManager,
  BattlePassManager,
  BackgroundController,
  PigBankManager,
  GoldProductManager,
  ProductUnlockManager,
  ReviveController,
  StarActivityManager,
  UserLevelRewardManager,
  SpecialBlockRewardManager,
  TurntableManager,
  RoadToRichesManager,
  EndlessTreasureManager,
  BoosterInfoManager,
  WinnerStreakRankManager,
};

}  // namespace data
