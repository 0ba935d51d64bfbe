#pragma once
// The Facebook bridge; its replies arrive on the persistent object "FacebookSDK".
#include <functional>
#include <string>

#include "data/ports/analytics_port.h"

namespace platform {

// Replies of the plug-in, as JSON texts.
struct FBUserInfo {
  std::string Name, Status;
};
struct FBFriendsInfo {
  std::string Data, Status;
};

class FacebookSDK {
 public:
  static constexpr const char* kObject = "FacebookSDK";
  using Callback = std::function<void(const std::string&)>;

  static void Initialize();
  static void LogAppEvent(const std::string& name);
  static void LogAppEvent(const std::string& name, const data::AnalyticsPort::Properties& properties);
  static void LogAppEvent(const std::string& name, double valueToSum,
                          const data::AnalyticsPort::Properties& properties);
  // `callback` gets the reply "OnShare": "success" or anything else.
  static void ShareLink(const std::string& linkUrl, const std::string& quote, Callback callback);

  // Offered by the plug-in; the game signs in through the game activity.
  static void Login(Callback callback);
  static void getUserInfo(std::function<void(const FBUserInfo&)> callback);
  static std::string GetUserID();
  static void AutoLogin();
  static void Logout();
  static void GetFriends(std::function<void(const FBFriendsInfo&)> callback);
};

}  // namespace platform
