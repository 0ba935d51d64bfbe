#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_ENDLESS_TREASURE_DATA_FIELDS(F)                                                 \
  F(TIME, int64_t, currentStartTime, CurrentStartTime, -1, Save, Remote) /* local seconds */ \
  F(TIME, int64_t, currentEndTime, CurrentEndTime, -1, Save, Remote)     /* local seconds */ \
  F(VALUE, int, currentRewardGroupId, CurrentRewardGroupId, -1, Save, Remote)                \
  F(VALUE, int, currentUnlockStep, CurrentUnlockStep, 0, Save, Remote)                       \
  F(VALUE, bool, isAutoEjected, IsAutoEjected, false, Save, Remote)                          \
  F(VALUE, int, currentIssues, CurrentIssues, -1, Save, Remote)

DATA_DECLARE_ACCESSOR(IEndlessTreasureData, DATA_ENDLESS_TREASURE_DATA_FIELDS);

// The current period of the endless treasure.
class EndlessTreasureData final : public IEndlessTreasureData {
 public:
  // The unlocked steps, read as the whole chain taken when damaged: nothing is offered until the next period.
  static constexpr int kChainTaken = 1'000'000;
  std::span<const GrantField> GrantFields() const override;
};

}  // namespace data
