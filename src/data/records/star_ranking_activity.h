/*
 * Generates accessors for a star-ranking record from one field list; its definition in
 * record_tables.cpp expands the same list, so removing the record means changing both places.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

// All rows are Permanent and Local. isReceived and isCanReceive both start true, and the three
// times are kept as strings, not as TIME rows with a number.
#define DATA_STAR_RANKING_ACTIVITY_FIELDS(F)                                    \
  F(VALUE, bool, isAutoEjected, IsAutoEjected, false, Permanent, Local)         \
  F(VALUE, bool, isReceived, IsReceived, true, Permanent, Local)                \
  F(VALUE, bool, isCanReceive, IsCanReceive, true, Permanent, Local)            \
  F(VALUE, std::string, lastRefreshTime, LastRefreshTime, "", Permanent, Local) \
  F(VALUE, std::string, startTime, StartTime, "", Permanent, Local)             \
  F(VALUE, std::string, endTime, EndTime, "", Permanent, Local)                 \
  F(LIST, int, rewardIds, RewardIds, {}, Permanent, Local)                      \
  F(LIST, int, aIStars, AIStars, {}, Permanent, Local)                          \
  F(LIST, std::string, aINames, AINames, {}, Permanent, Local)                  \
  F(VALUE, int, sumStar, SumStar, 0, Permanent, Local)

DATA_DECLARE_ACCESSOR(IStarRankingActivity, DATA_STAR_RANKING_ACTIVITY_FIELDS);

// A star-ranking state that is kept with the other records; no feature reads it.
class StarRankingActivity final : public IStarRankingActivity {};

}  // namespace data
