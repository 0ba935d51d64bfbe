/*
 * Maps the stored sign-in's platform name to a number, and passes on account changes: audio
 * switches reload first, then three messages go out in order.
 */
#include "data/ports/sign_in_port.h"

#include <algorithm>
#include <array>

#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/records/account.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"

namespace data {

// The array position is the returned ID, so reordering the names changes it: "google" gives 1,
// while "Google" matches nothing and gives kNoPlatform.
int SignInPort::GetPlatformID() const {
  constexpr std::array<std::string_view, 3> kPlatforms = {"facebook", "google", "apple"};
  const auto platform = std::ranges::find(kPlatforms, DB::Account().LoginPlatform());
  return platform == kPlatforms.end() ? kNoPlatform : static_cast<int>(platform - kPlatforms.begin());
}

void SignInPort::UpdateDataAll() {
  engine::Service<AccountSyncPort>().ReloadAudioSwitches();
  for (const char* message : {"Update_UserData", "Update_Account", "Update_User_Name"})
    foundation::DispatcherMgr::Emit(message);
}

}  // namespace data
