#pragma once
// The settings screen: sound, music, vibration and theme switches, the language list, the player's id and the
// version, contact by mail, the terms and privacy pages, quitting and account deletion.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_show.h"
#include "shell/widgets/m_button.h"

namespace screens {

class SettingsControl : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/SettingsDialog";
  static constexpr float kLanguageCellHeight = 69;
  static constexpr int kOpenRows = 5;
  // The developer console's layer; only developer builds register it.
  static constexpr const char* kConsolePath = "Prefabs/GM/GMLayer";
  // The version line: "Version:" and the version.
  static constexpr const char* kVersionKey = "Settings_Version";

  struct Parts {
    using Button = engine::Handle<shell::MButton>;
    Button btnSound, btnMusic, btnVibrate, btnTheme, btnExpand, clearAccount;
    Button _gMButton;  // the developer console's entry, in builds that have one
    engine::Handle<engine::SceneObject> pScroll, languageContent;
    // Makes one language cell: a button with the children "Value" (text) and "Toggle".
    std::function<shell::MButton*(engine::SceneObject& content)> pCell;
    engine::Handle<engine::Image> expandImage;
    engine::Handle<engine::Text> ttVersion, userId;
    bool isPuase = false;
    float listClosedHeight = kLanguageCellHeight, listOpenHeight = kLanguageCellHeight * kOpenRows;
  };

  SettingsControl(engine::SceneObject* panel, Parts parts) : DialogShow(panel), parts_(std::move(parts)) {}

  void ClickBtnSound(shell::MButton* button);
  virtual void ClickBtnMusic(shell::MButton* button);
  void ClickBtnVibrate(shell::MButton* button);
  virtual void ClickBtnTheme(shell::MButton* button);
  void ClickBtnExpand(shell::MButton* button);
  void ClickBtnItem(shell::MButton* cell);
  void ClickBtnContactUs(shell::MButton* = nullptr) { SendMail(); }
  void ClearAccountInfo(shell::MButton* = nullptr);
  void ClickQuitBtn(shell::MButton* = nullptr);
  void ClickUrlTermsOfUse(shell::MButton* = nullptr);
  void ClickUrlPrivacyPolicy(shell::MButton* = nullptr);
  void OpenGM(shell::MButton* = nullptr);

  void SendMail();
  void ClearAccount();
  void SetScrollContentPosY(int index);
  int SelectedIndex() const { return nSelectIndex_; }

  void OnStarted() override;
  void OnDeactivated() override;

 protected:
  // A switch shows on as interactable; returns the new state.
  static bool Flip(shell::MButton* button);

  Parts parts_;

 private:
  void BuildLanguageList();
  void ShowList(bool open);

  std::vector<engine::Handle<shell::MButton>> cells_;
  int nSelectIndex_ = 0;
  bool themeStage_ = false;  // when the screen opened
};

// "mailto:" with the support address and the percent-encoded subject and body.
std::string ContactMailAddress(const std::string& supportEmail, const std::string& userId);

}  // namespace screens
