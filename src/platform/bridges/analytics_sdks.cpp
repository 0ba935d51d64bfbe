/*
 * Forwards analytics calls to the ThinkingAnalytics and Firebase plug-ins through the native
 * bridge. Each public method becomes a method name and an argument list, which one of two small
 * helpers sends to the right class; property maps go through JsonArgument on the way. No state is
 * kept here.
 */
#include "platform/bridges/analytics_sdks.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/settings.h"
#include "platform/bridges/android_classes.h"
#include "platform/bridges/qel_utils.h"

namespace platform {
namespace {

using engine::native::NativeBridge;
using engine::native::Value;

// The method is found by its text, so a misspelt name still compiles. The strings must match the
// plug-in's methods exactly.
void Analytics(const char* method, engine::native::Args args) {
  NativeBridge::Instance().CallInstance(android::kThinkingAnalytics, method, args);
}

void Firebase(const char* method, engine::native::Args args) {
  NativeBridge::Instance().CallInstance(android::kFirebase, method, args);
}

}  // namespace

ThinkingAnalyticsSetting ThinkingAnalyticsSetting::Load() {
  const auto& settings = engine::Service<engine::Settings>();
  // Filled by position, so the order must follow the struct: AppKey, then ServerUrl.
  return {settings.Get("ThinkingAnalyticsSetting.AppKey"), settings.Get("ThinkingAnalyticsSetting.ServerUrl")};
}

void ThinkingAnalyticsSDK::Initialize() {
  const ThinkingAnalyticsSetting setting = ThinkingAnalyticsSetting::Load();
  // An empty setting only causes a warning; the plug-in is still initialized with it. Identify and
  // auto-tracking come after that call because they work on the initialized plug-in.
  if (setting.AppKey.empty()) engine::Log::Warning("setting ThinkingAnalyticsSetting.AppKey is empty");
  if (setting.ServerUrl.empty()) engine::Log::Warning("setting ThinkingAnalyticsSetting.ServerUrl is empty");
  Analytics("initialize", {setting.AppKey, setting.ServerUrl});
  Identify(engine::Engine::Current().GetDevice().UniqueId());
  EnableAutoTrack();
}

void ThinkingAnalyticsSDK::Identify(const std::string& id) { Analytics("identify", {id}); }
void ThinkingAnalyticsSDK::EnableAutoTrack() { Analytics("enableAutoTrack", {}); }
// The map may be null, for an event without properties.
void ThinkingAnalyticsSDK::Track(const std::string& name, const Properties* map) {
  Analytics("track", {name, JsonArgument(map)});
}
// Starts a timer whose duration is attached to the next event tracked under the same name.
void ThinkingAnalyticsSDK::TimeEvent(const std::string& name) { Analytics("timeEvent", {name}); }
void ThinkingAnalyticsSDK::UserSet(const Properties& map) { Analytics("userSet", {JsonArgument(&map)}); }
void ThinkingAnalyticsSDK::UserSetOnce(const Properties& map) { Analytics("userSetOnce", {JsonArgument(&map)}); }
void ThinkingAnalyticsSDK::UserAdd(const Properties& map) { Analytics("userAdd", {JsonArgument(&map)}); }
void ThinkingAnalyticsSDK::UserAdd(const std::string& property, data::AnalyticsPort::Value value) {
  UserAdd(Properties{{property, std::move(value)}});
}
// Super properties are attached to the events that follow, so set them before the events that need
// them.
void ThinkingAnalyticsSDK::SetSuperProperties(const Properties& map) {
  Analytics("setSuperProperties", {JsonArgument(&map)});
}

void FirebaseSDK::Initialize() { Firebase("initialize", {}); }
void FirebaseSDK::LogEvent(const std::string& name, const Properties* map) {
  Firebase("logEvent", {name, JsonArgument(map)});
}
void FirebaseSDK::SetUserProperty(const std::string& name, const std::string& value) {
  Firebase("setUserProperty", {name, value});
}
void FirebaseSDK::LogCrashCustomKey(const std::string& key, const std::string& value) {
  // The plug-in's method is called "logCrash", unlike the function here.
  Firebase("logCrash", {key, value});
}

}  // namespace platform
