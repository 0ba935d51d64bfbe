/*
 * Moves the keyboard focus between input fields and passes typed text and edit keys to the field
 * that has it.
 */
#include "engine/ui/text_input.h"

#include "engine/ui/input_field.h"

namespace engine {

void TextInput::SetFocus(InputField* field) {
  InputField* previous = focused_.Get();
  if (previous == field) return;
  // Changed before the callbacks run, so they already see the new focus.
  focused_ = field;
  OnEditingChanged(field != nullptr);
  if (previous && !previous->Destroyed()) previous->onEndEdit.Invoke(std::string(previous->GetText()));
}

void TextInput::Type(std::string_view utf8) {
  if (focused_) focused_->Insert(utf8);
}

void TextInput::Press(EditKey key) {
  if (focused_) focused_->Press(key);
}

}  // namespace engine
