#pragma once
// The user-label editor: one row per current label with its value, a change button per row and one for all.
#include <functional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"

namespace console {

// A row of an editor: the label's name, its value in a field that may be edited, and a change button.
class GMLabelRow : public engine::Component {
 public:
  using ChangeAction = std::function<void(const std::string& key, const std::string& value, bool isAllChange)>;

  engine::Handle<engine::Text> userLabelText;
  engine::Handle<engine::InputField> valueInputField;
  engine::Handle<shell::MButton> changeButton;

  void InitData(const std::string& key, const std::string& value, ChangeAction changeAction);
  void OnChangeButtonClick(shell::MButton* = nullptr);
  void OnAllChangeClick();
  const std::string& Key() const { return _userLabelKey; }

  void OnStarted() override;

 private:
  void OnValueChanged(const std::string& text) { _valueString = text; }

  std::string _userLabelKey, _valueString;
  ChangeAction _changeAction;
};

class GMUserLabelItem final : public GMLabelRow {};

class GMUserLabelScroll final : public engine::Component {
 public:
  using ItemTemplate = std::function<GMUserLabelItem*(engine::SceneObject& content)>;

  ItemTemplate item;
  engine::Handle<shell::MButton> allChangeButton;
  engine::Handle<engine::SceneObject> content;
  std::vector<std::function<void()>> ChangeUserLabelAction;

  void SetUserLabel(const std::string& key, const std::string& value, bool isAllChange);
  static void UpdateUserLabel();
  void OnAllChangeButtonClick(shell::MButton* = nullptr);

  void OnStarted() override;

 private:
  engine::Routine CreateItems();
};

}  // namespace console
