#pragma once
// Keyboard focus and the clipboard; a service. The window's backend provides one tied to the system's.
#include <string>
#include <string_view>

#include "engine/handle.h"

namespace engine {

class InputField;

enum class EditKey { Left, Right, Home, End, Backspace, Delete, Finish, SelectAll, Copy, Cut, Paste };

class TextInput {
 public:
  virtual ~TextInput() = default;

  InputField* Focused() const { return focused_.Get(); }
  // Ends the editing of the field that had the focus.
  void SetFocus(InputField* field);
  // To the focused field, if any.
  void Type(std::string_view utf8);
  void Press(EditKey key);

  virtual std::string Clipboard() const { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }

 protected:
  virtual void OnEditingChanged(bool /*editing*/) {}

 private:
  Handle<InputField> focused_;
  std::string clipboard_;
};

}  // namespace engine
