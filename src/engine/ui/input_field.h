#pragma once
// An editable one-line text. A click takes the keyboard; Enter, Escape or a press elsewhere ends the editing.
#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace engine {

class InputField : public Selectable, public PointerClickHandler {
 public:
  // Gets the text so far, the place and the new character; returns the character to insert, or 0 to refuse it.
  using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  // The label's parent should carry a RectMask: a long text slides so that the caret stays inside it.
  explicit InputField(Text* label = nullptr, Graphic* placeholder = nullptr);

  const std::string& GetText() const { return text_; }
  // Applies the validator and the limit.
  void SetText(const std::string& text);
  Text* TextComponent() const { return label_.Get(); }
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetValidator(Validator validator) { validator_ = std::move(validator); }
  // In UTF-16 code units; 0: no limit.
  void SetCharacterLimit(int limit) { limit_ = limit; }

  bool IsFocused() const;
  void ActivateInputField();
  void DeactivateInputField();
  // In characters.
  int CaretPosition() const { return static_cast<int>(caret_); }

  // From the keyboard.
  void Insert(std::string_view utf8);
  void Press(EditKey key);

  void OnPointerClick(const PointerEventData& event) override;
  void OnCreated() override;
  void OnLateFrame() override;
  void OnDeactivated() override { DeactivateInputField(); }

 private:
  // Inserts what is allowed of `added` and returns the place behind it.
  std::size_t InsertAllowed(std::u32string& text, std::size_t at, std::string_view added) const;
  void Commit(const std::u32string& text, std::size_t caret);
  void RefreshLabel();
  void MoveCaret(std::size_t to);

  std::string text_;
  Handle<Text> label_;
  Handle<Graphic> placeholder_;
  Handle<Graphic> caretGraphic_;
  Validator validator_;
  int limit_ = 0;
  std::size_t caret_ = 0;
  bool allSelected_ = false;
  float slide_ = 0;
  double blinkStart_ = 0;
};

}  // namespace engine
