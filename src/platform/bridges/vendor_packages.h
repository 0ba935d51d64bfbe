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
  // An Adjust event; with a revenue, in that currency, and the deduplication id that makes the service drop a
  // repeat (none when empty).
  static void TrackEvent(const std::string& token, std::optional<double> revenue = std::nullopt,
                         const std::string& currency = "", const std::string& deduplicationId = "");
  // An ad-revenue record of that source.
  static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                             const std::string& network, const std::string& unit, const std::string& placement);
};

struct AdImpressionData;

class AppsFlyerAdRevenueSDK {
 public:
  static void Init();
  // The revenue of one ad impression, mediated by IronSource.
  static void Log(const AdImpressionData& impression);
};

class AdQualitySDK {
 public:
  static void Initialize(const std::string& appKey, const std::string& userId, bool testMode, int logLevel);
};

}  // namespace platform
