#pragma once

namespace console {

// The console's commands; the numbers are kept, the list shows them in another order.
enum class GMType : int {
  Prop = 0,
  Level = 1,
  Time = 2,
  Ad = 3,
  CostGear = 4,
  DynamicDifficulty = 5,
  ClearAccount = 6,
  BattlePassUnlockLevel = 7,
  GoldBlockCount = 8,
  SetUserLabel = 9,
  ClearSetUserLabel = 10,
  ModifyGiftPopCondition = 11,
  Gift = 12,
  StarActivityChangePlayerRank = 13,
  StarActivityChangePlayerPoint = 14,
  OpenNewActivity = 15,
  StarActivityAIAddPoint = 16,
  ClearStarActivityRankList = 17,
  ResetStarActivityData = 18,
  PigBankCount = 19,
  PigBankIsFullShowed = 20,
  RoadToRichesCount = 21,
  WinningStreak = 22,
};

}  // namespace console
