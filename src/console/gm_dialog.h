#pragma once
// The console's screen: the command list, the selected command's description and inputs, and its editors.
#include "console/gm_info.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace console {

class GMDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/GM/GMLayer";

  using DialogBase::DialogBase;

  // Opens it as a top node unless it shows already; null when it cannot.
  static GMDialog* Open();
  static GMDialog* Showing();

  engine::Handle<engine::SceneObject> _content;
  engine::Handle<engine::SceneObject> _inputFile;  // the row of the second input
  engine::Handle<engine::SceneObject> _userLabelScroll, _giftPopConditionScroll, _giftScroll;
  engine::Handle<engine::Text> _des, _title1, _title2;
  engine::Handle<engine::InputField> _input1, _input2;

  void UpdateViewInfo(int type);
  void OnUserLabelChange() { _userLabelChanged = true; }
  // The execute button.
  void SetInfo(shell::MButton* = nullptr);
  // The close button; reloads the game after a label change.
  void CloseDialog(shell::MButton* = nullptr);

  const GMInfo* Selected() const { return _gmItemInfo; }
  bool UserLabelChanged() const { return _userLabelChanged; }

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  const GMInfo* _gmItemInfo = nullptr;
  bool _userLabelChanged = false;
  bool closing_ = false;
};

// The description the dialog shows for a command.
std::string DescriptionOf(const GMInfo& info);

}  // namespace console
