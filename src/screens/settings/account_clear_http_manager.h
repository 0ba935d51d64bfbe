#pragma once
// Deletes the signed-in player's saved data on the game service, then wipes the local account and reloads.
#include <functional>

#include "foundation/singletons/singleton.h"

namespace screens {

class AccountClearHttpManager : public foundation::Singleton<AccountClearHttpManager> {
 public:
  static constexpr const char* DELETEDATA = "AccountClearHttpManager_DELETE";
  // The deletion's own manager: 5 s per request, 2 s to connect.
  static constexpr const char* kService = "accountclear";

  // `onSuccess` runs on code 1, before the wipe. Any other code, or no reply, shows "Language644" and changes
  // nothing. A second call while one is in flight is dropped.
  void ClearAccountInfo(std::function<void()> onSuccess);
};

}  // namespace screens
