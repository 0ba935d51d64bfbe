/*
 * Starts a guest sign-in when one is needed and relays the "Guest_Login" states to onLogin,
 * listening from the component's creation to its destruction.
 */
#include "online/login/guest_login_control.h"

#include "data/data_manager.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/login/data_center_login_mgr.h"
#include "online/login/own_server_login.h"

namespace online {

void GuestLoginControl::Login() {
  // Answers within this call, so onLogin has to be set before Login.
  if (!data::DataManager::I().NeedsGuestSignIn()) return _Login(data::GuestLoginState::Success);
  // Captures nothing of this component, so the reply may arrive after it has been destroyed.
  OwnServerLogin::Instance().Login(PlatformType::Guest, [](PlatformType platform, int status, auto reply) {
    DataCenterLoginMgr::I().LoginFinish(platform, status, std::move(reply));
  });
}

void GuestLoginControl::EventOperation(bool remove) {
  if (remove)
    foundation::DispatcherMgr::OffOwner("Guest_Login", this);
  else
    foundation::DispatcherMgr::On("Guest_Login", this, &GuestLoginControl::_Login);
}

void GuestLoginControl::_Login(data::GuestLoginState state) {
  if (onLogin) onLogin(state);
}

}  // namespace online
