#pragma once
// Bridges to the analytics service (ThinkingAnalytics) and Firebase: each call gets the plug-in's instance anew.
#include <string>

#include "data/ports/analytics_port.h"

namespace platform {

using Properties = data::AnalyticsPort::Properties;

// The property by which the services drop a repeated event.
inline constexpr const char* kEventId = "#uuid";

// The settings "ThinkingAnalyticsSetting.AppKey" and ".ServerUrl".
struct ThinkingAnalyticsSetting {
  std::string AppKey, ServerUrl;
  static ThinkingAnalyticsSetting Load();
};

class ThinkingAnalyticsSDK {
 public:
  static void Initialize();
  static void Identify(const std::string& id);
  static void EnableAutoTrack();
  static void Track(const std::string& name, const Properties* map = nullptr);
  static void TimeEvent(const std::string& name);
  static void UserSet(const Properties& map);
  static void UserSetOnce(const Properties& map);
  static void UserAdd(const Properties& map);
  static void UserAdd(const std::string& property, data::AnalyticsPort::Value value);
  static void SetSuperProperties(const Properties& map);
};

class FirebaseSDK {
 public:
  static void Initialize();
  static void LogEvent(const std::string& name, const Properties* map = nullptr);
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void LogCrashCustomKey(const std::string& key, const std::string& value);
};

}  // namespace platform
