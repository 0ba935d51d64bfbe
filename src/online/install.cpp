#include "online/install.h"

#include "engine/services.h"
#include "online/login/data_center_login_mgr.h"
#include "shell/ports/login_port.h"

namespace online {
namespace {

class Login final : public shell::LoginPort {
 public:
  void Init() override { DataCenterLoginMgr::I().Init(); }
  bool InitEnded() const override { return DataCenterLoginMgr::I().bInitEnd; }
  void LoginAsGuest(std::function<void()> done) override { DataCenterLoginMgr::I().LoginAsGuest(std::move(done)); }
};

class SignIn final : public data::SignInPort {
 public:
  std::optional<data::Authentication::Data> Auth() const override { return DataCenterLoginMgr::I().pAuth; }
};

}  // namespace

void Install() {
  engine::Provide<shell::LoginPort>(std::make_unique<Login>());
  engine::Provide<data::SignInPort>(std::make_unique<SignIn>());
}

}  // namespace online
