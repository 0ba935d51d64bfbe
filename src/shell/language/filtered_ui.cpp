/*
 * Connects text components to a TextFilter, picked by customFilter on every call: labels pass
 * their text through AlterWord before showing it, and inputs send the result of CheckWord to
 * onValidation.
 */
#include "shell/language/filtered_ui.h"

#include "engine/ui/input_field.h"
#include "shell/language/text_filter.h"

namespace shell {

TextFilter& UIBase::GetFilter() const {
  return customFilter.empty() ? TextFilterCenter::Default() : TextFilterCenter::GetFilter(customFilter);
}

std::string FilteredLabelBase::FilterContent(const std::string& content) const {
  return GetFilter().AlterWord(content, replaceChar);
}

void FilteredText::OnCreated() { text_ = Object().GetComponent<engine::Text>(); }

void FilteredText::SetText(const std::string& text) {
  if (text_) text_->SetText(FilterContent(text));
}

std::string FilteredText::Text() const { return text_ ? text_->GetText() : std::string(); }

// CheckWord is true for a blocked word, so the result is inverted for the listeners.
void BlockedInputBase::CheckValid(const std::string& content) { onValidation.Invoke(!GetFilter().CheckWord(content)); }

void BlockedTextInput::OnCreated() {
  // The lookup happens once, so a field added later is not listened to.
  if (auto* field = Object().GetComponent<engine::InputField>())
    field->onEndEdit.AddListener(this, &BlockedTextInput::CheckValid);
}

}  // namespace shell
