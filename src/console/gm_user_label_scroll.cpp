/*
 * Runs the user-label editor: rows are made from the current labels, edited in place, and stored
 * as overrides. A row passes its key and text to the action given by GMUserLabelScroll, which ends
 * in SetUserLabel. A single change refreshes the labels at once, while changing all stores each
 * row first and refreshes once.
 */
#include "console/gm_user_label_scroll.h"

#include "console/gm_user_label_getters.h"
#include "data/labels/user_label_manager.h"

namespace console {

void GMLabelRow::InitData(const std::string& key, const std::string& value, ChangeAction changeAction) {
  _userLabelKey = key;
  _valueString = value;
  _changeAction = std::move(changeAction);
}

void GMLabelRow::OnStarted() {
  if (userLabelText) userLabelText->SetText(_userLabelKey);
  if (valueInputField) {
    valueInputField->SetText(_valueString);
    // Keeps _valueString in step with the field, so the buttons send the edited text.
    valueInputField->onValueChanged.AddListener(this, &GMLabelRow::OnValueChanged);
  }
  if (changeButton) changeButton->onClick.AddListener(this, &GMLabelRow::OnChangeButtonClick);
}

void GMLabelRow::OnChangeButtonClick(shell::MButton*) {
  if (_changeAction) _changeAction(_userLabelKey, _valueString, false);
}

void GMLabelRow::OnAllChangeClick() {
  if (_changeAction) _changeAction(_userLabelKey, _valueString, true);
}

void GMUserLabelScroll::OnStarted() {
  if (allChangeButton) allChangeButton->onClick.AddListener(this, &GMUserLabelScroll::OnAllChangeButtonClick);
  StartRoutine(CreateItems());
}

engine::Routine GMUserLabelScroll::CreateItems() {
  // A copy: the labels may be fetched again while the rows are made.
  const auto labels = data::UserLabelManager::Instance().Labels().Labels();
  for (const auto& [name, value] : labels) {
    // Checked for each row, as the content may have gone during the wait for the next frame.
    if (!item || !content) co_return;
    if (GMUserLabelItem* row = item(*content)) {
      // InitData comes before SetActive, because OnStarted reads what it stores.
      row->InitData(name, data::LabelText(value),
                    [this](const std::string& key, const std::string& text, bool isAllChange) {
                      SetUserLabel(key, text, isAllChange);
                    });
      row->Object().SetActive(true);
      // A handle instead of the raw pointer, so the action does nothing once the row is destroyed.
      const engine::Handle<GMUserLabelItem> handle(row);
      ChangeUserLabelAction.emplace_back([handle] {
        if (handle) handle->OnAllChangeClick();
      });
    }
    co_await engine::NextFrame{};
  }
}

void GMUserLabelScroll::SetUserLabel(const std::string& key, const std::string& value, bool isAllChange) {
  if (GMUserLabelGetters::SetGmUserLabel(key, value) && !isAllChange) UpdateUserLabel();
}

void GMUserLabelScroll::UpdateUserLabel() { GMUserLabelGetters::RefreshLabels(); }

void GMUserLabelScroll::OnAllChangeButtonClick(shell::MButton*) {
  // Covers the rows made so far, and stores unedited values as overrides too.
  for (const auto& action : ChangeUserLabelAction) action();
  UpdateUserLabel();
}

}  // namespace console
