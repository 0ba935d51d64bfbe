#include "platform/install.h"

#include "data/config/config_manager.h"
#include "data/ports/device_defaults_port.h"
#include "data/ports/region_port.h"
#include "engine/engine.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/advertising_proxy.h"
#include "platform/ads/global.h"
#include "platform/analytics/event_code_tables.h"
#include "platform/analytics/log_event.h"
#include "platform/analytics/log_event_item.h"
#include "platform/analytics/log_event_login.h"
#include "platform/bridges/analytics_sdks.h"
#include "platform/bridges/appsflyer_sdk.h"
#include "platform/bridges/facebook_sdk.h"
#include "platform/bridges/native_platform_helper.h"
#include "platform/bridges/qel_utils.h"
#include "platform/bridges/vendor_packages.h"
#include "platform/desktop/install_stand_ins.h"
#include "platform/vibration/vibration_controller.h"
#include "play/ports/ads_port.h"
#include "play/ports/item_analytics_port.h"
#include "play/ports/vibration_port.h"
#include "shell/boot/startup_hooks.h"
#include "shell/ports/sdk_port.h"

namespace platform {
namespace {

// One method per start-up step, so that the caller decides the order and timing; a step does not
// check whether an earlier one has run.
class Sdks final : public shell::SdkPort {
 public:
  void InitUtilities(TextCallback onTrackingPermission) override {
    QelUtils::Initialize();
    QelUtils::Delegate().OnATTTrackDelegate = std::move(onTrackingPermission);
  }
  void InitHelperAndAnalytics() override {
    NativePlatform::Helper::Init();
    ThinkingAnalyticsSDK::Initialize();
  }
  void InitAttribution(TextCallback onConversionData) override {
    // Only the success callback is filled in, so a failed conversion does not reach
    // `onConversionData`.
    AppsflyerConversionDelegate conversion;
    conversion.OnConversionDataSuccess = std::move(onConversionData);
    // Ad revenue is handed over as a callback and not started here: AppsflyerSDK decides when it
    // runs.
    AppsflyerSDK::Initialize(std::move(conversion), [] { AppsFlyerAdRevenueSDK::Init(); });
  }
  void InitSocialServices() override {
    AdjustSDK::Initialize();
    FirebaseSDK::Initialize();
    FacebookSDK::Initialize();
  }
  void InitAdQuality(const std::string& appId, const std::string& userId, bool testMode, int logLevel) override {
    AdQualitySDK::Initialize(appId, userId, testMode, logLevel);
  }
  void InitAds(int playDays, bool isPayingUser, const std::string& network) override {
    // The segment is set before the proxy starts, so the play days and paying state are already
    // there during its Initialize; AdManager comes last, on top of the proxy.
    AdvertisingProxy::SetSegment(playDays, isPayingUser);
    AdvertisingProxy::Initialize(network);
    AdManager::I().Initialize();
  }
  // Goes through the port, so it reaches the LogEvent that Install provided; the login events
  // below are a separate static class.
  void InitLogEvent() override { engine::Service<data::AnalyticsPort>().Init(); }
  void InitLogEventLogin() override { LogEventLogin::Init(); }
  void InitTrackEventData() override { engine::Service<data::AnalyticsPort>().InitTrackEventData(); }
  void ShareLink(const std::string& link, const std::string& quote, TextCallback callback) override {
    FacebookSDK::ShareLink(link, quote, std::move(callback));
  }
};

class Region final : public data::RegionPort {
 public:
  std::string GetCountryCode() const override {
    const NativePlatform::Helper* helper = NativePlatform::Helper::Instance();
    // A missing helper and a helper without a code look the same to the caller: both give an empty
    // string.
    return helper ? helper->GetCountryCode().value_or("") : "";
  }
};

// Energy use goes to the general analytics port, the item events to LogEventItem.
class ItemAnalytics final : public play::ItemAnalyticsPort {
 public:
  void Deduct_Energy(int left) override { engine::Service<data::AnalyticsPort>().Deduct_Energy(left); }
  void UsingItemOnFree(const std::string& itemType) override { LogEventItem::I().UsingItemOnFree(itemType); }
  void GetItemOnFree(int number, const std::string& itemType, const std::string& orderId) override {
    LogEventItem::I().GetItemOnFree(number, itemType, orderId);
  }
  // Sends nothing; it only leaves the minutes in LogEventItem.
  void SetEnergyTimeCache(int minutes) override { LogEventItem::I().CacheEnergyTime = minutes; }
};

// The controller exists only from the main scene on. Without one, vibration reads as off, and a
// switch or an impact is dropped, not kept for later.
class Vibration final : public play::VibrationPort {
 public:
  bool IsShockdOn() const override { return VibrationController::I() && VibrationController::I()->IsShockdOn(); }
  void SetShockOn(bool b_open) override {
    if (VibrationController* controller = VibrationController::I()) controller->SetShockOn(b_open);
  }
  void ImpactL() override { Each(&VibrationController::ImpactL); }
  void Impact() override { Each(&VibrationController::Impact); }
  void ImpactH() override { Each(&VibrationController::ImpactH); }

 private:
  // Takes the impact as a member pointer, so the null check stands in one place for all three
  // strengths.
  static void Each(void (VibrationController::*impact)() const) {
    if (const VibrationController* controller = VibrationController::I()) (controller->*impact)();
  }
};

class DeviceDefaults final : public data::DeviceDefaultsPort {
 public:
  // The device is asked once: the controller, made with the main scene, asked it before any record was made.
  bool VibrateByDefault() const override {
    const VibrationController* controller = VibrationController::I();
    // With a controller this is the answer it stored when it was made. Without one the native
    // class is asked directly, at each call.
    return controller ? controller->DeviceHasHaptics() : VibrationController::HapticsSupported();
  }
};

}  // namespace

void Install() {
  data::ConfigManager::Attach<AdjustEventCodesConfig, FacebookEventCodesConfig>();
  // ItemAnalytics and the log steps of Sdks fetch this service when they are called, so it has to
  // be provided before their first use.
  engine::Provide<data::AnalyticsPort>(std::make_unique<LogEvent>());
  engine::Provide<shell::SdkPort>(std::make_unique<Sdks>());
  engine::Provide<data::RegionPort>(std::make_unique<Region>());
  engine::Provide<play::ItemAnalyticsPort>(std::make_unique<ItemAnalytics>());
  engine::Provide<play::VibrationPort>(std::make_unique<Vibration>());
  engine::Provide<data::DeviceDefaultsPort>(std::make_unique<DeviceDefaults>());
  engine::Provide<play::AdsPort>(std::make_unique<Global>());
  // Only registered here; InitData runs when the config manager reaches its AdManager step.
  data::ConfigManager::OnDataInit(data::DataInit::AdManager, [] { AdManager::I().InitData(); });
  // Until this hook has run, VibrationController::I() is null and the Vibration port stays silent.
  shell::StartupHooks::Set(shell::StartupHook::MainScene, &VibrationController::Create);
  // Must come before the main scene hook runs: the controller asks for haptics support once, and
  // an unregistered class counts as unsupported.
  desktop::InstallStandIns();
}

}  // namespace platform
