#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_SPECIAL_BLOCK_DATA_FIELDS(F)                  \
  F(VALUE, int, rewardCount, RewardCount, 0, Save, Remote) \
  F(VALUE, int, availableDailyCount, AvailableDailyCount, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(ISpecialBlockData, DATA_SPECIAL_BLOCK_DATA_FIELDS);

// The day's special-block rewards.
class SpecialBlockData final : public ISpecialBlockData {};

}  // namespace data
