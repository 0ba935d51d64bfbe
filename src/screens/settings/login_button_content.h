#pragma once
// The account row of the settings screen: the account's details, the rename, and sign-in for a guest or sign-out for a
// platform account. Each button shows only while its dialog's template is registered.
#include <functional>

#include "engine/component.h"
#include "shell/widgets/m_button.h"

namespace screens {

class LoginButtonContent final : public engine::Component {
 public:
  static constexpr const char* kDetailPath = "Prefabs/Login/UserDetailInfoDialog";
  static constexpr const char* kLoginPath = "Prefabs/UI/Login/LoginDialog";
  static constexpr const char* kLogoutPath = "Prefabs/UI/Login/LogoutDialog";
  static constexpr const char* kRenamePath = "Prefabs/UI/RankNameDialog";

  engine::Handle<shell::MButton> _account, _login, _logout, _rename;
  std::function<bool()> renameOffered;  // when set, the rename also waits for it

  void ClickAccount(shell::MButton* = nullptr);
  void ClickLogin(shell::MButton* = nullptr);
  void ClickBtnLogout(shell::MButton* = nullptr);
  void ClickRename(shell::MButton* = nullptr);
  void Refresh();

  void OnStarted() override { Refresh(); }
};

}  // namespace screens
