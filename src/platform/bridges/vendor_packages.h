#pragma once
// The packages that the start-up also starts: Adjust, AppsFlyer's ad-revenue reporting and the ad-quality check.
#include <optional>
#include <string>

namespace platform {

class AdjustSDK {
 public:
  // The Android app token (setting "AdjustSetting.AppToken"); the event tables match their rows against it.
  static std::string AppToken();
  static void Initialize();
  // An Adjust event; with a revenue, in that currency.
  static void TrackEvent(const std::string& token, std::optional<double> revenue = std::nullopt,
                         const std::string& currency = "");
};

class AppsFlyerAdRevenueSDK {
 public:
  static void Init();
};

class AdQualitySDK {
 public:
  static void Initialize(const std::string& appKey, const std::string& userId, bool testMode, int logLevel);
};

}  // namespace platform
