#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_ADS_DATA_FIELDS(F)                                                                     \
  F(VALUE, int, revivalByAd, RevivalByAd, 0, Save, Remote)                                          \
  F(VALUE, int, buyHintByAd, BuyHintByAd, 0, Save, Remote)                                          \
  F(VALUE, int, buyReverByAd, BuyReverByAd, 0, Save, Remote)                                        \
  F(VALUE, int, openAppCount, OpenAppCount, 0, Permanent, Remote)                                   \
  F(VALUE, int, lastLoginDay, LastLoginDay, 0, Permanent, Remote)                                   \
  F(VALUE, int, playDays, PlayDays, 0, Permanent, Remote)                                           \
  F(VALUE, std::string, loginTime, LoginTime, "", Permanent, Remote)                                \
  F(VALUE, int, rewardAdvertisingNumber, RewardAdvertisingNumber, 0, Permanent, Remote)             \
  F(VALUE, int, interstitialAdvertisingNumber, InterstitialAdvertisingNumber, 0, Permanent, Remote) \
  F(VALUE, int, bannerAdvertisingNumber, BannerAdvertisingNumber, 0, Permanent, Remote)             \
  F(TIME, int64_t, adFreeGoldUtcTime, AdFreeGoldUtcTime, 0, Save, Remote)                           \
  F(TIME, int64_t, adFreeGoldUtcDay, AdFreeGoldUtcDay, 0, Save, Remote)                             \
  F(VALUE, int, adFreeGoldTimes, AdFreeGoldTimes, 0, Save, Remote)                                  \
  F(VALUE, int, noAdsPopShowTimes, NoAdsPopShowTimes, 0, Save, Remote)                              \
  F(TIME, int64_t, noAdsGamePopNextShowTimes, NoAdsGamePopNextShowTimes, 0, Save, Remote)           \
  F(TIME, int64_t, noAdsSettlementPopNextShowTimes, NoAdsSettlementPopNextShowTimes, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(IAdsData, DATA_ADS_DATA_FIELDS);

// Launch and play-day counters and the store's free-gold offer.
class AdsData final : public IAdsData {
 public:
  // The local key beside lastLoginDay (a day of the year) that holds its year.
  static constexpr const char* kLastLoginYearKey = "AdsData.lastLoginYear";

  // Today (UTC) is not the last login day: the start-up's bookkeeping has yet to count it.
  bool IsNewPlayDay() const;
  // The play days with today counted, also before the start-up's bookkeeping raised playDays.
  int PlayDaysToday() const { return PlayDays() + (IsNewPlayDay() ? 1 : 0); }
  // The day the free gold's ads left belong to.
  std::span<const std::string_view> PeriodFields() const override;
};

}  // namespace data
