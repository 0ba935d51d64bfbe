/*
 * Declares the record of eased difficulty as a list of rows, where each row calls a macro F that
 * the code expanding the list supplies. The list is expanded here to form IHardDifficulty and
 * again in record_tables.cpp to define it, so a field is added or changed in one place.
 * HardDifficulty adds nothing of its own.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

// A remark inside the list has to be a block comment: lines ending in a backslash are joined
// first, so a double slash would swallow the rows after it.
#define DATA_HARD_DIFFICULTY_FIELDS(F)                                                    \
  F(VALUE, int, userPropTimes, UserPropTimes, 0, Save, Remote)                            \
  F(VALUE, int, userPropDownLevelCount, UserPropDownLevelCount, 0, Save, Remote)          \
  F(VALUE, int, goldEnergyTimes, GoldEnergyTimes, 0, Save, Remote)                        \
  F(VALUE, int, goldEnergyDownLevelCount, GoldEnergyDownLevelCount, 0, Save, Remote)      \
  F(VALUE, int, goldReviveTimes, GoldReviveTimes, 0, Save, Remote)                        \
  F(VALUE, int, goldReviveDownLevelCount, GoldReviveDownLevelCount, 0, Save, Remote)      \
  F(VALUE, int, restartTimes, RestartTimes, 0, Save, Remote)                              \
  F(VALUE, int, restartDownLevelCount, RestartDownLevelCount, 0, Save, Remote)            \
  F(VALUE, int, purchaseDownLevelValue, PurchaseDownLevelValue, 0, Save, Remote)          \
  F(VALUE, int, purchaseDownLevelCount, PurchaseDownLevelCount, 0, Save, Remote)          \
  F(VALUE, int, passFixedLevel, PassFixedLevel, 0, Save, Remote) /* outlives the level */ \
  F(VALUE, bool, isPurchase, IsPurchase, false, Save, Remote)

DATA_DECLARE_ACCESSOR(IHardDifficulty, DATA_HARD_DIFFICULTY_FIELDS);

// The down-steps of the hard level being played, and the lasting offset earned by wins.
class HardDifficulty final : public IHardDifficulty {};

}  // namespace data
