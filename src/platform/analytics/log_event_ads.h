#pragma once
// The ad events of the analytics builder and the ad-revenue milestones kept in the tracking record.
#include <string>

#include "platform/ads/ad_messages.h"
#include "platform/ads/inter_place.h"
#include "play/ports/ads_port.h"

namespace platform {

class LogEventAds {
 public:
  // Rewarded road.
  static void Ads_Click(play::REWARD_PLACE place);
  static void Ads_Suc(play::REWARD_PLACE place);
  static void Ads_Return(play::REWARD_PLACE place, const std::string& s_adv_name);
  // Counts the request in DB.Other.InterstitialSucNum.
  static void Ads_Interstitial(INTER_PLACE place);
  static void SetLastInterstitialPlace(INTER_PLACE place);

  // Impressions.
  static void Ads_Suc(const AdImpressionData& impression);
  static void Ads_Interstitial(const AdImpressionData& impression);
  static void Ads_Banner(int times);
  static void Ads_Impression_FireBase(const AdImpressionData& impression);
  static void Ads_Impression_ThinkingAnalytics(const AdImpressionData& impression);
  static void Adjust_IS_AdImpressionTrack(const AdImpressionData& impression);

  // Adds the revenue to DB.Track.AdsRevenue and moves AdsRevenueMax on past each milestone reached.
  static void AdsRevenueMilestones(float value);
};

}  // namespace platform
