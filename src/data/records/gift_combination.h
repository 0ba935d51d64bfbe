/*
 * Declares a flat record of daily counters, gift positions, flags and time texts, with no logic of
 * its own. Counting, rolling one day's figures over to the next and choosing a gift are left to
 * the code that uses the accessors.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

// Three daily counters each have a "last" twin of the same type, and nothing in this list links
// the two. The three show indexes start at -1, which is no position in a zero-based list, so 0 can
// still mean the first entry. The two "is" fields are ints, not bools, and the times are texts
// rather than TIME rows.
#define DATA_GIFT_COMBINATION_FIELDS(F)                                                                                \
  F(VALUE, int, dailyUsedHintPropTimes, DailyUsedHintPropTimes, 0, Save, Local)                                        \
  F(VALUE, int, dailyUsedFreezePropTimes, DailyUsedFreezePropTimes, 0, Save, Local)                                    \
  F(VALUE, int, dailyUseGoldCoinTimes, DailyUseGoldCoinTimes, 0, Save, Local)                                          \
  F(VALUE, int, lastDailyUsedHintPropTimes, LastDailyUsedHintPropTimes, 0, Save, Local)                                \
  F(VALUE, int, lastDailyUsedFreezePropTimes, LastDailyUsedFreezePropTimes, 0, Save, Local)                            \
  F(VALUE, int, lastDailyUseGoldCoinTimes, LastDailyUseGoldCoinTimes, 0, Save, Local)                                  \
  F(VALUE, std::string, lastRefreshTime, LastRefreshTime, "", Save, Local)                                             \
  F(LIST, int, dailyCombinationLoopGiftOrder, DailyCombinationLoopGiftOrder, {}, Save, Local)                          \
  F(VALUE, int, showDailyCombinationLoopGiftOrderIndex, ShowDailyCombinationLoopGiftOrderIndex, -1, Save, Local)       \
  F(VALUE, int, showDailyCombinationLoopGiftIndex, ShowDailyCombinationLoopGiftIndex, -1, Save, Local)                 \
  F(VALUE, int, showCombinationGiftIndex, ShowCombinationGiftIndex, -1, Save, Local)                                   \
  F(VALUE, std::string, combinationGiftStartShowTime, CombinationGiftStartShowTime, "", Save, Local)                   \
  F(VALUE, std::string, dailyCombinationLoopGiftStartShowTime, DailyCombinationLoopGiftStartShowTime, "", Save, Local) \
  F(VALUE, int, isCombinationNoviceGift, IsCombinationNoviceGift, 0, Save, Local)                                      \
  F(VALUE, int, isPurchasedCombinationGift, IsPurchasedCombinationGift, 0, Save, Local)                                \
  F(VALUE, int, useGiftStall, UseGiftStall, 0, Save, Local)

// Has to stand before the class below, which derives from the IGiftCombination it declares.
DATA_DECLARE_ACCESSOR(IGiftCombination, DATA_GIFT_COMBINATION_FIELDS);

// The day's combination gifts and the spending that chooses them.
class GiftCombination final : public IGiftCombination {};

}  // namespace data
