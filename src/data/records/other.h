/*
 * Keeps the pig bank's state together with ad and hint-hand counters in one field list, from which
 * the IOther accessors are generated.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

// The rows mix two storage choices: the ad counters and attrack are Permanent and Local, the rest
// Save and Remote. pigBankIsFullShowed is an int and not a bool because it has three states,
// starting at 0.
#define DATA_OTHER_FIELDS(F)                                                               \
  F(VALUE, int, interstitialSucNum, InterstitialSucNum, 0, Permanent, Local)               \
  F(VALUE, int, pigBankGold, PigBankGold, 0, Save, Remote)                                 \
  F(VALUE, bool, attrack, Attrack, false, Permanent, Local)                                \
  F(VALUE, int, propGuidHintHandLevelCount, PropGuidHintHandLevelCount, 0, Save, Remote)   \
  F(VALUE, int, propGuidHintHandBeforeLevel, PropGuidHintHandBeforeLevel, 0, Save, Remote) \
  F(VALUE, int, propGuidBackHandLevelCount, PropGuidBackHandLevelCount, 0, Save, Remote)   \
  F(VALUE, int, propGuidBackHandBeforeLevel, PropGuidBackHandBeforeLevel, 0, Save, Remote) \
  F(VALUE, int, pigBankBuyCount, PigBankBuyCount, 0, Save, Remote)                         \
  F(VALUE, int, rewardAdSucNum, RewardAdSucNum, 0, Permanent, Local)                       \
  F(VALUE, int, pigBankIsFullShowed, PigBankIsFullShowed, 0, Save, Remote) /* 1 shown full, 2 popped up */

DATA_DECLARE_ACCESSOR(IOther, DATA_OTHER_FIELDS);

// Pig-bank state and ad counters.
class Other final : public IOther {};

}  // namespace data
