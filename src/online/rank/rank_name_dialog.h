#pragma once
// The name the star boards show: an entry dialog with the price of the rename, and a confirmation that pays.
#include <functional>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_show.h"
#include "shell/widgets/m_button.h"

namespace online {

void RegisterRankNameTemplates();

// The gold that the next rename costs: free the first time, then by the rename count (the last entry beyond).
int RenameCostGold(int renameCount);

class RankNameDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/RankNameDialog";
  using DialogShow::DialogShow;

  static void Show(Callback closeCallback, Callback okCallback);

  engine::Handle<engine::InputField> nameInputField;
  engine::Handle<shell::MButton> okButton;
  engine::Handle<engine::SceneObject> goldTextObj, okButtonTextObj;
  engine::Handle<engine::Text> goldText;
  Callback func_callback_ok;
  std::string user_name;
  int renameCostGold = 0;

  void OnStarted() override;
  void End_Value(const std::string& text);
  void OnOkButtonClick(shell::MButton* = nullptr);
  void OnCloseButtonClick(shell::MButton* = nullptr);
  void OnNameValidation(bool valid);
  bool OkGrey() const { return okButton && !okButton->Interactable(); }

 private:
  void SetRenameGold();
  // Shows why the typed name cannot be and clears it; nothing without a reason.
  void Refuse(const char* reason);
};

class MakeSureRenameDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/MakeSureRenameDialog";
  using DialogShow::DialogShow;

  static void Show(const std::string& newName, int costGold, Callback okCallback);

  engine::Handle<engine::SceneObject> goldTextObj, okButtonTextObj;
  engine::Handle<engine::Text> goldText, newNameText;

  void OnStarted() override;
  void OkButtonClick(shell::MButton* = nullptr);

 private:
  Callback okCallBack_;
  std::string newName_;
  int renameCostGold_ = 0;
  bool done_ = false;
};

}  // namespace online
