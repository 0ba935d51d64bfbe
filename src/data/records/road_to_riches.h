#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_ROAD_TO_RICHES_FIELDS(F)                               \
  F(VALUE, int, playProgress, PlayProgress, 0, Save, Remote)        \
  F(VALUE, int, issue, Issue, 0, Save, Remote)                      \
  F(TIME, int64_t, startTimestamp, StartTimestamp, 0, Save, Remote) \
  F(TIME, int64_t, endTimestamp, EndTimestamp, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(IRoadToRiches, DATA_ROAD_TO_RICHES_FIELDS);

// Progress on the road to riches in the current period.
class RoadToRiches final : public IRoadToRiches {
 public:
  // The step reached, read as the whole road walked when damaged: no step of the period pays again.
  static constexpr int kRoadWalked = 1'000'000;
  std::span<const GrantField> GrantFields() const override;
  // The period the step belongs to.
  std::span<const std::string_view> PeriodFields() const override;
};

}  // namespace data
