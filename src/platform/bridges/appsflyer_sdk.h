#pragma once
// The attribution service's bridge; its replies arrive on the persistent object "AppsflyerSDK".
#include <functional>
#include <string>

#include "data/ports/analytics_port.h"

namespace platform {

struct AppsflyerConversionDelegate {
  using Callback = std::function<void(const std::string&)>;
  Callback OnConversionDataSuccess, OnConversionDataFail, OnAppOpenAttribution, OnAppOpenAttributionFailure;
};

// The settings "AppsflyerSetting.AndroidAppKey", ".IOSAppKey" and ".AppleID".
struct AppsflyerSetting {
  std::string AndroidAppKey, IOSAppKey, AppleID;
  static AppsflyerSetting Load();
};

class AppsflyerSDK {
 public:
  static constexpr const char* kObject = "AppsflyerSDK";

  static void Initialize(AppsflyerConversionDelegate conversionDelegate, std::function<void()> initFinishAction);
  static void SetCustomerUserId(const std::string& id);
  static void SendEvent(const std::string& name, const data::AnalyticsPort::Properties* map = nullptr);
};

}  // namespace platform
