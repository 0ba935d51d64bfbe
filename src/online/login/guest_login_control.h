#pragma once
// Lets a screen that needs the game service ask for a guest sign-in and hear how it went.
#include <functional>

#include "data/sync/guest_login_state.h"
#include "engine/component.h"

namespace online {

class GuestLoginControl final : public engine::Component {
 public:
  std::function<void(data::GuestLoginState)> onLogin;

  // Success at once while a usable sign-in holds; otherwise a guest sign-in, whose progress reaches onLogin.
  // A guest whose token the service refused signs in anew.
  void Login();
  // false listens to "Guest_Login", true stops.
  void EventOperation(bool remove);

  void OnCreated() override { EventOperation(false); }
  void OnDestroyed() override { EventOperation(true); }

 private:
  void _Login(data::GuestLoginState state);
};

}  // namespace online
