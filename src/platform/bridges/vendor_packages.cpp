#include "platform/bridges/vendor_packages.h"

#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "platform/bridges/android_classes.h"

namespace platform {

using engine::native::NativeBridge;

std::string AdjustSDK::AppToken() { return engine::Service<engine::Settings>().Get("AdjustSetting.AppToken"); }

void AdjustSDK::Initialize() { NativeBridge::Instance().CallStatic(android::kAdjust, "onCreate", {AppToken()}); }

void AdjustSDK::TrackEvent(const std::string& token, std::optional<double> revenue, const std::string& currency) {
  if (revenue)
    NativeBridge::Instance().CallStatic(android::kAdjust, "trackEvent", {token, *revenue, currency});
  else
    NativeBridge::Instance().CallStatic(android::kAdjust, "trackEvent", {token});
}

void AppsFlyerAdRevenueSDK::Init() { NativeBridge::Instance().CallStatic(android::kAppsFlyerAdRevenue, "initialize"); }

void AdQualitySDK::Initialize(const std::string& appKey, const std::string& userId, bool testMode, int logLevel) {
  NativeBridge::Instance().CallInstance(android::kAdQuality, "initialize",
                                        {appKey, userId, testMode, static_cast<int64_t>(logLevel)});
}

}  // namespace platform
