/*
 * Forwards attribution calls to the Android plug-in by method name and routes its text replies
 * back to the program. Initialize stores the caller's callbacks in the shared Kept service, wires
 * a receiver object on the first call, then sets the customer id before it starts the plug-in. The
 * reply handlers look into Kept when a reply arrives, so the wiring is done once while the
 * callbacks stay replaceable.
 */
#include "platform/bridges/appsflyer_sdk.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"
#include "engine/settings.h"
#include "platform/bridges/android_classes.h"
#include "platform/bridges/qel_utils.h"

namespace platform {
namespace {

using engine::native::NativeBridge;

struct Kept {
  AppsflyerConversionDelegate delegate;
  std::function<void()> initFinishAction;
};

}  // namespace

AppsflyerSetting AppsflyerSetting::Load() {
  const auto& settings = engine::Service<engine::Settings>();
  return {settings.Get("AppsflyerSetting.AndroidAppKey"), settings.Get("AppsflyerSetting.IOSAppKey"),
          settings.Get("AppsflyerSetting.AppleID")};
}

void AppsflyerSDK::Initialize(AppsflyerConversionDelegate conversionDelegate, std::function<void()> initFinishAction) {
  const AppsflyerSetting setting = AppsflyerSetting::Load();
  // Only a warning: the start goes on and the plug-in gets the empty key.
  if (setting.AndroidAppKey.empty()) engine::Log::Warning("setting AppsflyerSetting.AndroidAppKey is empty");
  Kept& kept = engine::Service<Kept>();
  // Stored before the plug-in starts, so that an early reply finds its callback. A second
  // Initialize replaces both parts.
  kept = {std::move(conversionDelegate), std::move(initFinishAction)};

  engine::Engine& engine = engine::Engine::Current();
  if (!engine.Find(kObject)) {
    engine::SceneObject* object = engine.CreateObject(kObject);
    engine.MakePersistent(object);
    auto* receiver = object->AddComponent<engine::native::NativeReceiver>();
    using Member = AppsflyerConversionDelegate::Callback AppsflyerConversionDelegate::*;
    for (const auto& [reply, member] :
         {std::pair<const char*, Member>{"OnConversionDataSuccess",
                                         &AppsflyerConversionDelegate::OnConversionDataSuccess},
          {"OnConversionDataFail", &AppsflyerConversionDelegate::OnConversionDataFail},
          {"OnAppOpenAttribution", &AppsflyerConversionDelegate::OnAppOpenAttribution},
          {"OnAppOpenAttributionFailure", &AppsflyerConversionDelegate::OnAppOpenAttributionFailure}})
      receiver->On(reply, [member = member](const std::string& text) {
        // A callback that was not set is an empty std::function, and calling one throws, hence the
        // test.
        if (const auto& callback = engine::Service<Kept>().delegate.*member) callback(text);
      });
    receiver->On("OnStartWithCompletion", [](const std::string&) {
      if (const auto& action = engine::Service<Kept>().initFinishAction) action();
    });
  }
  SetCustomerUserId(engine.GetDevice().UniqueId());
  NativeBridge::Instance().CallInstance(android::kAppsflyer, "initialize", {setting.AndroidAppKey});
}

void AppsflyerSDK::SetCustomerUserId(const std::string& id) {
  NativeBridge::Instance().CallInstance(android::kAppsflyer, "setCustomerUserId", {id});
}

void AppsflyerSDK::SendEvent(const std::string& name, const data::AnalyticsPort::Properties* map) {
  // A null map becomes an empty value rather than a dropped argument, so sendEvent gets two
  // arguments either way.
  NativeBridge::Instance().CallInstance(android::kAppsflyer, "sendEvent", {name, JsonArgument(map)});
}

}  // namespace platform
