/*
 * Shows and loads ads through AdvertisingProxy and turns its impression texts into analytics
 * events. Initialize hooks the handlers once; from then on the proxy calls them with a text that
 * Read parses. The handlers do their counting whether or not the text can be read, but the revenue
 * reports need a parsed impression.
 */
#include "platform/ads/ad_manager.h"

#include <optional>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/ads_data.h"
#include "data/records/other.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/services.h"
#include "platform/ads/advertising_proxy.h"
#include "platform/analytics/log_event_ads.h"
#include "platform/bridges/analytics_sdks.h"
#include "platform/bridges/vendor_packages.h"

namespace platform {
namespace {

void Trace(const char* operation) {
  engine::Log::Info(std::string("<color=yellow>============> SdkAdManager: ") + operation + "</color>");
}

// Returns nothing for a text that cannot be parsed and logs why, with the ad kind; callers then
// skip the revenue reports.
std::optional<AdImpressionData> Read(const char* kind, const std::string& text) {
  std::string error;
  std::optional<AdImpressionData> impression = ReadAdImpressionData(text, &error);
  if (!impression) engine::Log::Error(std::string("AdManager: ") + kind + " impression not reported: " + error);
  return impression;
}

// The reports that every impression with revenue gets, after its own events.
void Report(const AdImpressionData& impression) {
  LogEventAds::Ads_Impression_ThinkingAnalytics(impression);
  LogEventAds::Adjust_IS_AdImpressionTrack(impression);
  data::AnalyticsPort& log = engine::Service<data::AnalyticsPort>();
  // Both Facebook reports get the same revenue value.
  log.FaceBook_AdEarningsReport(impression.Value);
  log.Facebook_PurchaseAndAdEarningsReport(impression.Value);
  AppsFlyerAdRevenueSDK::Log(impression);
}

}  // namespace

AdManager& AdManager::I() { return engine::Service<AdManager>(); }

void AdManager::Initialize() {
  // A second call returns here, so the listeners are registered once.
  if (std::exchange(initialized_, true)) return;
  // Each registration takes two callbacks: one for the response id, kept for crash reports, and
  // one for the impression text.
  AdvertisingProxy::RegisterRewardListener([](const std::string& id) { SetCrashlyticsResponseID(id, "rewarded"); },
                                           &OnRewardedImpression);
  AdvertisingProxy::RegisterInterstitialListener(
      [](const std::string& id) { SetCrashlyticsResponseID(id, "interstitial"); }, &OnInterstitialImpression);
  AdvertisingProxy::RegisterBannerListener([](const std::string& id) { SetCrashlyticsResponseID(id, "banner"); },
                                           &OnBannerImpression);
}

void AdManager::InitData() { adsConst_ = data::ConfigManager::GetConfigOrEmpty<data::AdsConst>(); }

bool AdManager::bRewardedVideoOk() const { return AdvertisingProxy::IsReadyRewardAd(); }
bool AdManager::bInterstitialAdOk() const { return AdvertisingProxy::IsReadyInterstitial(); }

// The callback hears "fail" at once when no ad is ready, and no load is started here. Otherwise it
// is handed to the proxy, which from then on holds it. An empty callback is allowed on the failing
// path.
void AdManager::ShowRewardedVideo(Callback callback, play::REWARD_PLACE place) {
  Trace("ShowRewardedVideo");
  if (!bRewardedVideoOk()) {
    if (callback) callback("fail");
    return;
  }
  AdvertisingProxy::ShowRewardAds(std::move(callback), play::ToString(place));
}

void AdManager::ShowInterstitial(Callback callback, INTER_PLACE place) {
  Trace("ShowInterstitial");
  if (!bInterstitialAdOk()) {
    if (callback) callback("fail");
    return;
  }
  AdvertisingProxy::ShowInterstitialAds(std::move(callback), ToString(place));
}

void AdManager::ShowBanner() {
  Trace("ShowBanner");
  // Only showing is blocked for an ad-free player; HideBanner has no such check, so a banner
  // already on screen can still be removed.
  if (data::DB::User().AdFree()) return;
  AdvertisingProxy::ShowBanner();
}

void AdManager::HideBanner() {
  Trace("HideBanner");
  AdvertisingProxy::HideBanner();
}

void AdManager::LoadRewardedVideo() {
  // Asks for a load only when no ad is ready, so repeated calls do not replace one that is
  // waiting.
  if (!bRewardedVideoOk()) AdvertisingProxy::LoadRewardAd();
}

void AdManager::LoadInterstitial() {
  if (!bInterstitialAdOk()) AdvertisingProxy::LoadInterstitial();
}

void AdManager::SetCrashlyticsResponseID(const std::string& responseID, const std::string& type) {
  // The type becomes part of the key, as in "rewarded_ad_response_id", so the three kinds do not
  // overwrite each other.
  FirebaseSDK::LogCrashCustomKey(type + "_ad_response_id", responseID);
}

void AdManager::OnRewardedImpression(const std::string& text) {
  data::Other& other = data::DB::Other();
  // Raised before the count is reported: a stored 4 becomes 5 and the event carries 5. This comes
  // before parsing, so an unreadable text still counts.
  other.SetRewardAdSucNum(other.RewardAdSucNum() + 1);
  engine::Service<data::AnalyticsPort>().FB_Adjust_AdReward(other.RewardAdSucNum());
  const std::optional<AdImpressionData> impression = Read("rewarded", text);
  if (!impression) return;
  LogEventAds::Ads_Suc(*impression);
  LogEventAds::Ads_Impression_FireBase(*impression);
  Report(*impression);
}

void AdManager::OnInterstitialImpression(const std::string& text) {
  // Reports the stored count as it stands; unlike the rewarded handler, this one does not raise
  // it.
  engine::Service<data::AnalyticsPort>().FB_Adjust_AdInsertion(data::DB::Other().InterstitialSucNum());
  const std::optional<AdImpressionData> impression = Read("interstitial", text);
  if (!impression) return;
  LogEventAds::Ads_Interstitial(*impression);
  LogEventAds::Ads_Impression_FireBase(*impression);
  Report(*impression);
}

void AdManager::OnBannerImpression(const std::string& text) {
  const std::optional<AdImpressionData> impression = Read("banner", text);
  data::AdsData& ads = data::DB::AdsData();
  // Raised before the early return, so an unreadable impression counts too, and Ads_Banner below
  // gets the new number.
  ads.SetBannerAdvertisingNumber(ads.BannerAdvertisingNumber() + 1);
  if (!impression) return;
  LogEventAds::Ads_Impression_FireBase(*impression);
  LogEventAds::Ads_Banner(ads.BannerAdvertisingNumber());
  Report(*impression);
}

}  // namespace platform
