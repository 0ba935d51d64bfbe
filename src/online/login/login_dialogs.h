#pragma once
// The account dialogs: sign-in with Facebook or Google, sign-out, the account's details, and the choice between
// the service's and the device's progress after a platform sign-in.
#include <array>
#include <functional>
#include <string>

#include "data/ports/account_sync_port.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/ui/dialog_show.h"
#include "shell/widgets/m_button.h"

namespace online {

void RegisterLoginTemplates();

class LoginDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Login/LoginDialog";
  static constexpr const char* kDetailPath = "Prefabs/Login/LoginDialog";
  using DialogShow::DialogShow;

  engine::Handle<engine::Text> ttLevel;
  engine::Handle<shell::MButton> btnFaceBook, btnGoogle, btnApple;

  void OnCreated() override;
  void OnStarted() override;
  void ClickFacebook(shell::MButton* button);
  void ClickGoogle(shell::MButton* button);
  // Without a network the waiting dialog shows for 3 seconds, then the sign-in failure.
  static bool IsNetworkReachability();

 private:
  void Choose(shell::MButton* button, int platform);
};

// The sign-in box: the sign-in dialog's choice, with a "don't show again" toggle. Its opener gives the path.
class LoginBox final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Login/LoginBox";
  using DialogShow::DialogShow;

  engine::Handle<shell::MButton> _faceBook, _google, _apple;
  engine::Handle<engine::Toggle> _openAgain;

  void OnCreated() override;
  void OnStarted() override;
  void ClickFacebook(shell::MButton* button);
  void ClickGoogle(shell::MButton* button);
  void IsShowAgain(bool isOn);

 private:
  void Choose(shell::MButton* button, int platform);
};

// Sign-out after a confirmation: the platform's own sign-out, then the device's data is wiped and the game reloads.
void ConfirmSignOut(std::function<void()> closeDialog);

class LogoutDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Login/LogoutDialog";
  using DialogShow::DialogShow;
  void ClickLogout(shell::MButton* = nullptr);
};

class InitUserDetailInfoSet final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/Login/UserDetailInfoDialog";
  using DialogShow::DialogShow;

  engine::Handle<engine::Text> textName, textUid, textMaxLv, textStar, textGold, textProp4;
  engine::Handle<shell::MButton> btnSignIn, btnSignOut;
  engine::Handle<engine::Text> platformName;  // on btnSignOut

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void Update_UserData();
  void ClickSignIn(shell::MButton* = nullptr);
  void ClickSignOut(shell::MButton* = nullptr);
  void ClickCopyUID(shell::MButton* = nullptr);
};

class InitUserInfoComparisonSet final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Login/LoginComparisonDialog";
  using DialogShow::DialogShow;

  std::function<void(bool onlineChosen)> callback;
  engine::Handle<engine::SceneObject> tfOnline, tfLocal, tfOnlineSel, tfLocalSel;
  engine::Handle<shell::MButton> btnSure;
  engine::Handle<engine::Text> languageText;

  void OnStarted() override;
  void Init(const data::AccountSyncPort::Side& online, const data::AccountSyncPort::Side& local);
  void ClickBtnSel(shell::MButton* button);
  void ClickBtnSure(shell::MButton* = nullptr);

 private:
  bool answered_ = false;
};

}  // namespace online
