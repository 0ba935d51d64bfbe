/*
 * Generates the accessors of a small mixed record and adds two guarded rank setters, which refuse
 * values that are no rank.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

// Both ranks start at 0, a value the guarded setters never write, so they cannot put a rank back
// to 0.
#define DATA_TMP_FIELDS(F)                                            \
  F(VALUE, bool, firstDay, FirstDay, false, None, Local)              \
  F(VALUE, bool, playingLevel, PlayingLevel, false, Save, Local)      \
  F(VALUE, int, totalRank, TotalRank, 0, Save, Remote)                \
  F(VALUE, int, monthRank, MonthRank, 0, Save, Remote)                \
  F(VALUE, bool, showRankRedTip, ShowRankRedTip, false, Save, Remote) \
  F(VALUE, int, renameCount, RenameCount, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(ITmp, DATA_TMP_FIELDS);

// The player's own ranks and the rename count.
class Tmp final : public ITmp {
 public:
  // Ranks below 1 are ignored.
  void SetSelfMonthRank(int rank);
  void SetSelfTotalRank(int rank);
};

}  // namespace data
