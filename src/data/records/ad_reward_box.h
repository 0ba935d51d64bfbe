#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_AD_REWARD_BOX_FIELDS(F)                                                  \
  F(TIME, int64_t, timeStamp, TimeStamp, 0, Save, Remote) /* expiry, local seconds */ \
  F(VALUE, int, openLevel, OpenLevel, 0, Save, Remote)                                \
  F(LIST, int, idList, IdList, {}, Save, Remote)

DATA_DECLARE_ACCESSOR(IAdRewardBox, DATA_AD_REWARD_BOX_FIELDS);

// The current set of ad reward boxes.
class AdRewardBox final : public IAdRewardBox {
 public:
  // The renewal the opened boxes belong to.
  std::span<const std::string_view> PeriodFields() const override;
};

}  // namespace data
