#pragma once
// The bridge to the ad mediation plug-in. Its replies arrive as text messages on the persistent object
// "AdvertisingProxy" and go to the callbacks kept here.
#include <functional>
#include <string>

namespace platform {

class AdvertisingProxy {
 public:
  static constexpr const char* kObject = "AdvertisingProxy";
  using Callback = std::function<void(const std::string&)>;

  // Kept for the start parameters; the plug-in is not called.
  static void SetSegment(int playDays, bool isPay);
  static void Initialize(const std::string& adsNative);
  // The start parameters for that network, as a JSON object of texts.
  static std::string GetInitParams(const std::string& adsNative);

  // `callback` gets the close Status. An unanswered callback of the same kind is answered "fail" first.
  static void ShowRewardAds(Callback callback, const std::string& placement);
  static void ShowInterstitialAds(Callback callback, const std::string& placement);
  // Answers a waiting close callback "fail" and forgets it.
  static void FailWaitingRewardAd();
  static void FailWaitingInterstitial();
  static bool IsReadyRewardAd();
  static bool IsReadyInterstitial();
  static void ShowBanner();
  static void HideBanner();
  static void LoadRewardAd() {}
  static void LoadInterstitial() {}
  static void SendSegment(int playDays, bool isPay);

  static void RegisterRewardListener(Callback onLoaded, Callback onImpression);
  static void RegisterInterstitialListener(Callback onLoaded, Callback onImpression);
  static void RegisterBannerListener(Callback onLoaded, Callback onImpression);

  // One reply of the plug-in; false for a method that is not one.
  static bool OnMessage(const std::string& method, const std::string& text);
};

}  // namespace platform
