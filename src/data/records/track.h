/*
 * Collects the figures on app use, purchases, ad revenue and team life that analytics and user
 * labels draw on. The field list generates all accessors, and Track adds no logic, so totals and
 * maxima are not worked out here.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

// Money is held in floats, which keep about seven significant digits: 12345.67 is near the limit
// for exact cents. buyInterval is a string because its fourteen digits do not fit in an int.
// Counts start at 0, while lastTaskID starts at -1.
#define DATA_TRACK_FIELDS(F)                                                             \
  F(VALUE, int, openAppCount, OpenAppCount, 0, Save, Remote)                             \
  F(VALUE, int, lastLoginDay, LastLoginDay, 0, Save, Remote)                             \
  F(VALUE, int, playDays, PlayDays, 0, Save, Remote)                                     \
  F(VALUE, std::string, loginTime, LoginTime, "", Save, Remote)                          \
  F(VALUE, int, buyNum, BuyNum, 0, Save, Remote)                                         \
  F(VALUE, std::string, buyInterval, BuyInterval, "", Save, Remote) /* yyyyMMddHHmmss */ \
  F(VALUE, float, payTotalMoney, PayTotalMoney, 0, Save, Remote)    /* US dollars */     \
  F(VALUE, int, lastTaskID, LastTaskID, -1, Save, Remote)                                \
  F(VALUE, int, afAdRewardAD, AfAdRewardAD, 0, Save, Remote)                             \
  F(VALUE, int, afInsertionADs, AfInsertionADs, 0, Save, Remote)                         \
  F(VALUE, float, adsRevenue, AdsRevenue, 0, Save, Remote)                               \
  F(VALUE, float, adsRevenueMax, AdsRevenueMax, 0, Save, Remote)                         \
  F(VALUE, float, lifetimeRevenue, LifetimeRevenue, 0, Save, Remote)                     \
  F(VALUE, int, consecutiveVictory, ConsecutiveVictory, 0, Save, Remote)                 \
  F(VALUE, std::string, teamStatus, TeamStatus, "Player", Save, Remote)                  \
  F(VALUE, int, teamLifeReceive, TeamLifeReceive, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(ITrack, DATA_TRACK_FIELDS);

// Purchase, revenue and activity values for analytics and user labels.
class Track final : public ITrack {};

}  // namespace data
