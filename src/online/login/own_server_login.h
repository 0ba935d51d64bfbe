#pragma once
// Exchanges the device's identifier for an account token, one request at a time.
#include <functional>
#include <optional>

#include "data/ports/sign_in_port.h"
#include "foundation/singletons/node_singleton.h"

namespace engine {
struct WebResponse;
}

namespace online {

// The account in a successful reply of /connect/token; none without a reply, or for one that holds no account.
std::optional<data::Authentication::Data> ReadTokenReply(const engine::WebResponse* response);

class OwnServerLogin final : public foundation::NodeSingleton<OwnServerLogin> {
 public:
  static constexpr const char* OwnClientId = "trovix3d";
  // Gets the account, or none when no reply came or the reply held none.
  using Callback = std::function<void(std::optional<data::Authentication::Data>)>;

  // Ignored while a sign-in runs.
  void LoginGuest(Callback onLogin);

 private:
  void Init() override { Object().SetName("LoginManager"); }

  bool running_ = false;
};

}  // namespace online
