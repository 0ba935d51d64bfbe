/*
 * Stores the player's own ranks, writing only positive values that differ from the stored one.
 */
#include "data/records/tmp.h"

namespace data {

void Tmp::SetSelfMonthRank(int rank) {
  if (rank > 0 && rank != MonthRank()) SetMonthRank(rank);
}

void Tmp::SetSelfTotalRank(int rank) {
  if (rank > 0 && rank != TotalRank()) SetTotalRank(rank);
}

}  // namespace data
