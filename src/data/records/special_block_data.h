#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_SPECIAL_BLOCK_DATA_FIELDS(F)                  \
  F(VALUE, int, rewardCount, RewardCount, 0, Save, Remote) \
  F(VALUE, int, availableDailyCount, AvailableDailyCount, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(ISpecialBlockData, DATA_SPECIAL_BLOCK_DATA_FIELDS);

// The day's special-block rewards.
class SpecialBlockData final : public ISpecialBlockData {
 public:
  // The rewards granted today, read as the daily limit reached when damaged: none until the day's reset.
  static constexpr int kDayTaken = 1'000'000;
  std::span<const GrantField> GrantFields() const override;
};

}  // namespace data
