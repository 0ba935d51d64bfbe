/*
 * Declares the record of level-wide settings as one list of typed, named fields, which code reads
 * through ConfigManager.
 */
#pragma once
// Level-wide constants.
#include "data/config/const_config.h"

namespace puzzle {

// OutQuestionMarkBlockRule reads two of these fields. IsOpenQuestionMarkBlock must be exactly 1
// for a quota above zero. OpenQuestionMarkBlockCountRandomRange holds a low and a high fraction of
// the stage's products, so 0.1 and 0.2 set bounds of 10 and 20 percent. It counts only when the
// stage's own QuestionMarkBlockCount is negative, and with fewer than two numbers the quota is 0.
struct LevelDataConst : data::ConstConfig<LevelDataConst, "LevelDataConst"> {
  CONFIG_FIELDS((int, BackPropReturnProductCount), (float, BuyNoAdsAddGroupPercentageMax),
                (float, BuyNoAdsAddGroupPercentageMin), (int, FreezeUnlockLevel), (float, GroupPercentageMin),
                (int, HintUnlockLevel), (int, IsOpenQuestionMarkBlock), (int, LvDifficultyBoxFullFailedReduceValue),
                (int, LvDifficultyGameCloseFailedReduceValue), (int, LvDifficultyGameFailedReduceValue),
                (int, LvDifficultyGameFailedReduceValueTime), (int, LvDifficultyGameFailedTime),
                (int, LvDifficultyTimeoutFailedReduceValue), (int, MagicUnlockLevel),
                (data::FloatList, OpenQuestionMarkBlockCountRandomRange), (float, PayingUsersAddGroupPercentageMax),
                (float, PayingUsersAddGroupPercentageMin), (int, PayingUsersDifficultyReduce),
                (int, PayingUsersEasyLevelCount), (data::IntList, PayingUsersEasyLevelGroups),
                (int, PayingUsersEasyLevelMinLevel), (float, PopProductFluctuationCoefficient),
                (float, RandomLevelGroupPercentageMax), (float, RandomLevelGroupPercentageMin),
                (float, RandomLevelTimePerGroup), (int, RefreshUnlockLevel), (int, ReviveReturnProductCount),
                (data::IntList, ReviveRoundsEmptyPlaceCount), (data::IntList, ShelfLockRandomCount),
                (int, ShelfUnlockCondition))
};

}  // namespace puzzle
