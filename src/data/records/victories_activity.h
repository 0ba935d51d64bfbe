#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_VICTORIES_ACTIVITY_FIELDS(F)                                           \
  F(VALUE, int, highestVictoryNum, HighestVictoryNum, 0, Save, Remote)              \
  F(LIST, int, receivedChests, ReceivedChests, {}, Save, Remote) /* 1 = received */ \
  F(VALUE, bool, isReceivedEnergy, IsReceivedEnergy, false, Save, Remote)           \
  F(TIME, int64_t, startTime, StartTime, 0, Save, Remote) /* local seconds */       \
  F(VALUE, int, currentProgress, CurrentProgress, 0, Save, Remote)                  \
  F(VALUE, int, maxProgress, MaxProgress, 0, Save, Remote)                          \
  F(VALUE, int, groupIndex, GroupIndex, 0, Save, Remote)                            \
  F(VALUE, bool, windowPopPreStart, WindowPopPreStart, false, Save, Local)          \
  F(VALUE, bool, windowPopStarted, WindowPopStarted, false, Save, Local)

DATA_DECLARE_ACCESSOR(IVictoriesActivity, DATA_VICTORIES_ACTIVITY_FIELDS);

// The consecutive-wins chest track.
class VictoriesActivity final : public IVictoriesActivity {
 public:
  // The opened chests and the energy bonus: an unreadable mark counts as opened. A chest list that cannot be read
  // at all no longer fits its group, so no chest opens until the next event.
  std::span<const GrantField> GrantFields() const override;
  // The start of the event the chests belong to.
  std::span<const std::string_view> PeriodFields() const override;
};

}  // namespace data
