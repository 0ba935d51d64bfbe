#pragma once
// Stand-ins of the analytics, attribution and social plug-ins. Each records its calls and writes them to
// analytics.jsonl; keys and device ids are not written.
#include <string>

#include "engine/native/native_value.h"
#include "platform/desktop/stand_in.h"

namespace platform::desktop {

// The properties argument at `index`: its JSON, or null.
engine::native::Json PropertiesArg(const engine::native::Args& args, std::size_t index);

class ThinkingAnalyticsStandIn final : public StandIn {
 public:
  ThinkingAnalyticsStandIn() : StandIn("ThinkingAnalytics") {}
  void Register();
};

class FirebaseStandIn final : public StandIn {
 public:
  FirebaseStandIn() : StandIn("Firebase") {}
  void Register();
};

// Answers "initialize" with "OnStartWithCompletion", then "OnConversionDataSuccess": organic, with
// is_first_launch on the first run of this data folder only.
class AppsflyerStandIn final : public StandIn {
 public:
  static constexpr const char* kObject = "AppsflyerSDK";
  AppsflyerStandIn() : StandIn("AppsFlyer") {}
  void Register();
};

class AdjustStandIn final : public StandIn {
 public:
  AdjustStandIn() : StandIn("Adjust") {}
  void Register();
};

class AppsFlyerAdRevenueStandIn final : public StandIn {
 public:
  AppsFlyerAdRevenueStandIn() : StandIn("AppsFlyerAdRevenue") {}
  void Register();
};

class AdQualityStandIn final : public StandIn {
 public:
  AdQualityStandIn() : StandIn("AdQuality") {}
  void Register();
};

}  // namespace platform::desktop
