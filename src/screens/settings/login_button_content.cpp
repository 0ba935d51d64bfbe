#include "screens/settings/login_button_content.h"

#include "data/ports/sign_in_port.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/ui/scene_mgr.h"

namespace screens {
namespace {

bool Registered(const char* path) {
  return engine::Service<engine::Resources>().TryLoad<engine::Template>(path) != nullptr;
}

void Show(const engine::Handle<shell::MButton>& button, bool on) {
  if (button) button->Object().SetActive(on);
}

}  // namespace

void LoginButtonContent::Refresh() {
  const bool guest = engine::Service<data::SignInPort>().GetPlatformID() == data::SignInPort::kNoPlatform;
  Show(_account, Registered(kDetailPath));
  Show(_rename, Registered(kRenamePath) && (!renameOffered || renameOffered()));
  Show(_login, guest && Registered(kLoginPath));
  Show(_logout, !guest && Registered(kLogoutPath));
}

void LoginButtonContent::ClickAccount(shell::MButton*) { shell::SceneMgr::AddTopNode(kDetailPath); }
void LoginButtonContent::ClickLogin(shell::MButton*) { shell::SceneMgr::AddTopNode(kLoginPath); }
void LoginButtonContent::ClickBtnLogout(shell::MButton*) { shell::SceneMgr::AddTopNode(kLogoutPath); }
void LoginButtonContent::ClickRename(shell::MButton*) { shell::SceneMgr::AddTopNode(kRenamePath); }

}  // namespace screens
