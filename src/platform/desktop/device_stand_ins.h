#pragma once
// Stand-ins of the maker's game activity (the country code), the haptics package and Facebook.
#include <string>
#include <vector>

#include "platform/desktop/stand_in.h"

namespace platform::desktop {

// "getCountryZipCode" answers the setting CountryCode, or none when it is empty. "FacebookLogin" and
// "GoogleLogin" answer "LoginManager" `LoginCall` a later frame: where a window shows the player picks one of
// three accounts or cancels on a panel; headless and unscripted they fail. Script "LoginCall" for other answers.
// A token is stable per account ("facebook-ana"), so the service knows the account on any device.
class GameActivityStandIn final : public StandIn {
 public:
  static constexpr const char* kLoginObject = "LoginManager";
  GameActivityStandIn() : StandIn("GameActivity") {}
  void Register();
  // "login|succ|facebook|facebook-ana|Ana"
  static std::string SuccessReply(const std::string& platform, const std::string& account);

 private:
  void Login(const std::string& platform);
};

// Supported only with the setting Haptics "1"; records every impact.
class HapticsStandIn final : public StandIn {
 public:
  HapticsStandIn() : StandIn("Haptics") {}
  void Register();
  // "light", "medium" or "heavy", oldest first.
  std::vector<std::string> Impacts() const;
};

// "shareLink" asks the player on a small panel of its own where there is a window; headless, or when scripted,
// it answers "OnShare" by itself.
class FacebookStandIn final : public StandIn {
 public:
  static constexpr const char* kObject = "FacebookSDK";
  FacebookStandIn() : StandIn("Facebook") {}
  void Register();

 private:
  void ShareLink(const std::string& link, const std::string& quote);
};

}  // namespace platform::desktop
