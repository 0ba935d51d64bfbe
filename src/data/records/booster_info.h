#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_BOOSTER_INFO_FIELDS(F)                                                                    \
  F(VALUE, int, isShowGuide, IsShowGuide, 0, Save, Remote)                                             \
  F(VALUE, std::string, unlimitedTime, UnlimitedTime, "", Save, Remote) /* its end, local date text */ \
  F(VALUE, bool, extraTimeIsUsing, ExtraTimeIsUsing, false, Permanent, Local)                          \
  F(VALUE, int, currentIndex, CurrentIndex, 0, Save, Remote)                                           \
  F(VALUE, bool, shoppingCartIsUsing, ShoppingCartIsUsing, false, Permanent, Local)                    \
  F(VALUE, bool, starDoubleIsUsing, StarDoubleIsUsing, false, Permanent, Local)                        \
  F(VALUE, int, victoryPoint, VictoryPoint, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(IBoosterInfo, DATA_BOOSTER_INFO_FIELDS);

// The pre-level boosters and the win-streak booster track.
class BoosterInfo final : public IBoosterInfo {
 public:
  // Whole seconds of unlimited boosters left.
  int GetBoosterUnlimitedTime() const;
};

}  // namespace data
