/*
 * Passes calls for Adjust, AppsFlyer ad revenue and the ad-quality check on to their Android
 * classes. The methods keep no state of their own: each builds its argument list and makes one
 * bridge call. Argument order and JSON keys are the contract with the Java side, which the C++
 * compiler cannot check.
 */
#include "platform/bridges/vendor_packages.h"

#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "platform/ads/ad_messages.h"
#include "platform/bridges/android_classes.h"

namespace platform {

using engine::native::NativeBridge;

std::string AdjustSDK::AppToken() { return engine::Service<engine::Settings>().Get("AdjustSetting.AppToken"); }

void AdjustSDK::Initialize() { NativeBridge::Instance().CallStatic(android::kAdjust, "onCreate", {AppToken()}); }

void AdjustSDK::TrackEvent(const std::string& token, std::optional<double> revenue, const std::string& currency,
                           const std::string& deduplicationId) {
  // The number of arguments tells the cases apart. A revenue of 0.99 in "USD" with an empty id
  // sends three arguments, and with an id four. Without a revenue only the token goes out, so a
  // currency or id given alone is dropped. A revenue of 0 still counts as given.
  if (revenue && !deduplicationId.empty())
    NativeBridge::Instance().CallStatic(android::kAdjust, "trackEvent", {token, *revenue, currency, deduplicationId});
  else if (revenue)
    NativeBridge::Instance().CallStatic(android::kAdjust, "trackEvent", {token, *revenue, currency});
  else
    NativeBridge::Instance().CallStatic(android::kAdjust, "trackEvent", {token});
}

void AdjustSDK::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                               const std::string& network, const std::string& unit, const std::string& placement) {
  engine::native::JsonObject record;
  // A list of pairs that each begin with a text becomes a JSON object. The source is not in it, as
  // it travels as its own argument.
  record.value = {{"revenue", revenue},
                  {"currency", currency},
                  {"adRevenueNetwork", network},
                  {"adRevenueUnit", unit},
                  {"adRevenuePlacement", placement}};
  NativeBridge::Instance().CallStatic(android::kAdjust, "trackAdRevenue", {source, std::move(record)});
}

void AppsFlyerAdRevenueSDK::Init() {
  engine::Log::Info("AppsFlyerAdRevenueSDK Init");
  NativeBridge::Instance().CallStatic(android::kAppsFlyerAdRevenue, "initialize");
}

void AppsFlyerAdRevenueSDK::Log(const AdImpressionData& impression) {
  // One text form of the revenue serves both the parameters and the log line, so the two agree.
  const std::string value = FloatText(impression.Value);
  engine::native::JsonObject parameters;
  parameters.value = {{"AdsType", impression.AdsType},
                      {"Mediation", impression.Mediation},
                      {"AdUnit", impression.AdUnit},
                      {"Value", value},
                      {"Precision", impression.Precision},
                      {"Placement", impression.Placement},
                      {"CurrencyCode", impression.CurrencyCode}};
  // Mediation is passed in the place of the ad network, as the log line below also labels it,
  // while the mediation service is the fixed text "ironsource". The revenue goes out twice, as a
  // number here and as text under "Value".
  NativeBridge::Instance().CallStatic(
      android::kAppsFlyerAdRevenue, "logAdRevenue",
      {impression.Mediation, std::string("ironsource"), static_cast<double>(impression.Value), impression.CurrencyCode,
       std::move(parameters)});
  engine::Log::Info("AppsFlyerAdRevenueSDK impressionData adNetwork:" + impression.Mediation + " revenue:" + value +
                    " revenueCurrency:" + impression.CurrencyCode);
}

void AdQualitySDK::Initialize(const std::string& appKey, const std::string& userId, bool testMode, int logLevel) {
  NativeBridge::Instance().CallInstance(android::kAdQuality, "initialize",
                                        {appKey, userId, testMode, static_cast<int64_t>(logLevel)});
}

}  // namespace platform
