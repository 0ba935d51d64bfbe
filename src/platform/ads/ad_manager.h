#pragma once
// Above the ad plug-in bridge: what the placement policy calls to show ads, and the listener that turns every
// impression the plug-in reports into the revenue and analytics reports.
#include <functional>
#include <string>

#include "data/config/ads_const.h"
#include "platform/ads/inter_place.h"
#include "play/ports/ads_port.h"

namespace platform {

class AdManager {
 public:
  using Callback = std::function<void(const std::string&)>;

  static AdManager& I();

  // Registers the loaded and impression listeners of the three kinds; once per process.
  void Initialize();
  // Takes the constant set of the configuration just loaded.
  void InitData();
  const data::AdsConst& AdsConst() const { return adsConst_; }

  bool bRewardedVideoOk() const;
  bool bInterstitialAdOk() const;

  // `callback` gets the close status; "fail" at once when none is ready.
  void ShowRewardedVideo(Callback callback, play::REWARD_PLACE place);
  void ShowInterstitial(Callback callback, INTER_PLACE place);
  // Not for a player who owns ad removal.
  void ShowBanner();
  void HideBanner();
  void LoadRewardedVideo();
  void LoadInterstitial();

  static void SetCrashlyticsResponseID(const std::string& responseID, const std::string& type);

  // The impression listeners.
  static void OnRewardedImpression(const std::string& text);
  static void OnInterstitialImpression(const std::string& text);
  static void OnBannerImpression(const std::string& text);

 private:
  data::AdsConst adsConst_;
  bool initialized_ = false;
};

}  // namespace platform
