#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_GOLD_BLOCK_FIELDS(F)                                                   \
  F(VALUE, int, goldBlockCount, GoldBlockCount, 0, Save, Local)                     \
  F(VALUE, bool, isAutoEjectedDialog, IsAutoEjectedDialog, false, Save, Local)      \
  F(VALUE, int, goldBlockActivityLevel, GoldBlockActivityLevel, 1, Save, Local)     \
  F(VALUE, int, lastTimeOpenIssues, LastTimeOpenIssues, 0, Save, Local)             \
  F(VALUE, int, goldBlockCountInActivity, GoldBlockCountInActivity, 0, Save, Local) \
  F(VALUE, bool, goldBlockLeveIsRandom, GoldBlockLeveIsRandom, false, Save, Local)

DATA_DECLARE_ACCESSOR(IGoldBlock, DATA_GOLD_BLOCK_FIELDS);

// The gold-block collection.
class GoldBlock final : public IGoldBlock {
 public:
  // The row reached, read as every row of the period paid when damaged: none pays until the next period.
  static constexpr int kRowsTaken = 1'000'000;
  std::span<const GrantField> GrantFields() const override;
  // The period the rows belong to.
  std::span<const std::string_view> PeriodFields() const override;
};

}  // namespace data
