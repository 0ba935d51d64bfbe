#pragma once
// Resumes a stored sign-in at start-up, and turns a guest's token into a signed-in player-data store.
#include <functional>
#include <optional>

#include "data/ports/sign_in_port.h"
#include "data/store/field.h"

namespace online {

class DataCenterLoginMgr {
 public:
  static DataCenterLoginMgr& I();

  // Loads the local save. A signed-in player who has passed no level gets the service's copy laid over it.
  void Init();
  // `done` runs once the player's save has been read and merged, or the sign-in has failed.
  void LoginAsGuest(std::function<void()> done);

  bool bInitEnd = false;
  std::optional<data::Authentication::Data> pAuth;  // of the sign-in made during this run

 private:
  void FinishInit();
  void LoginFinish(std::optional<data::Authentication::Data> auth);
  void OnSaveFetched(const data::Json* save);
  void SignOut();
  void LoginFail();
  void ReportDone();

  std::function<void()> onLoginEnded_;
};

}  // namespace online
