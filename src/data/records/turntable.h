#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_TURNTABLE_FIELDS(F)                                                      \
  F(VALUE, int, showTimes, ShowTimes, 0, Save, Remote)                                \
  F(VALUE, int, currentGroupId, CurrentGroupId, 0, Save, Remote)                      \
  F(LIST, int, currentGetRewardIds, CurrentGetRewardIds, {}, Save, Remote)            \
  F(VALUE, int, watchAdTimesOneDay, WatchAdTimesOneDay, 0, Save, Remote)              \
  F(TIME, int64_t, dailyInitTime, DailyInitTime, 0, Save, Remote) /* local seconds */ \
  F(VALUE, int, lastOpenTurntableLevel, LastOpenTurntableLevel, 0, Save, Remote)      \
  F(VALUE, int, currentTurntableLevelId, CurrentTurntableLevelId, 0, Save, Remote)    \
  F(VALUE, int, currentSkinId, CurrentSkinId, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(ITurntable, DATA_TURNTABLE_FIELDS);

// The level turntable.
class Turntable final : public ITurntable {
 public:
  // The won sectors, whose entries name the sector themselves, and the day's video spins, read as all of them
  // taken when damaged.
  std::span<const GrantField> GrantFields() const override;
  // The day the video spins belong to, and the level mark the next wheel's progress starts from.
  std::span<const std::string_view> PeriodFields() const override;

 protected:
  // A won sector that cannot be read may be any: the wheel counts as used up and resets at its next opening.
  void ClaimUnreadable(std::string_view field, const std::vector<std::string>& entries) override;
};

}  // namespace data
