#pragma once
// Resumes a stored sign-in at start-up, turns a token reply into a signed-in player-data store, fetches the
// player's save, reports failures and signs out.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/ports/sign_in_port.h"
#include "data/store/field.h"

namespace engine {
class WebRequest;
}

namespace online {

enum class PlatformType;

class DataCenterLoginMgr {
 public:
  static DataCenterLoginMgr& I();

  // Loads the local save. A signed-in player who has passed no level gets the service's copy laid over it.
  void Init();
  // `done` runs once the player's save has been read and merged, or the sign-in has failed.
  void LoginAsGuest(std::function<void()> done);
  // Facebook or Google, through the game activity.
  void LoginPlatform(PlatformType platform);

  // The callback of every sign-in.
  void LoginFinish(PlatformType platform, int status, std::optional<data::Authentication::Data> reply);
  void AbortSignIn();
  int GetPlatformID() const { return data::SignInPort().GetPlatformID(); }
  // The platform's own sign-out, by the stored platform.
  void Logout();
  // With `clear` the device's data is wiped and the game reloads, so the device's guest signs in again.
  void SignOut(bool clear);
  // A platform account whose token the service refuses is signed out, with one message to sign in again.
  void OnTokenRefused();

  bool bInitEnd = false;
  std::optional<data::Authentication::Data> pAuth;  // of the sign-in made during this run

 private:
  void FinishInit();
  void SignIn(const std::string& platform);
  void OnSaveFetched(const data::Json* save, bool aborted);
  void LoginFail(int platformID);
  void ReportDone();

  std::function<void()> onLoginEnded_;
  std::shared_ptr<engine::WebRequest> signReq_;
  bool signReqAborted_ = false;
};

}  // namespace online
