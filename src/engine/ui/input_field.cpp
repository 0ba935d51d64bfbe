/*
 * Edits a line held as UTF-8 in text_ while the caret counts decoded characters, so an edit
 * decodes, changes and encodes again. Changes go through Commit, which moves the caret, updates
 * label and placeholder and reports the new text. OnLateFrame then shows the state: it slides the
 * label to keep the caret in view and draws caret or selection. Focus is held by the shared
 * TextInput service, not by the field.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/services.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;
constexpr float kSelectionAlpha = 0.25f;

int Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

glm::vec2 PenAt(const TextLayout& layout, std::size_t index) {
  return index < layout.characters.size() ? layout.characters[index].pen : layout.end;
}

}  // namespace

InputField::InputField(Text* label, Graphic* placeholder) : label_(label), placeholder_(placeholder) {}

void InputField::OnCreated() {
  Selectable::OnCreated();
  if (label_) {
    // A child of the label, so it slides along with the text.
    caretGraphic_ = label_->Object().AddChild("Caret")->AddComponent<Graphic>();
    caretGraphic_->SetRaycastTarget(false);
    caretGraphic_->SetEnabled(false);
  }
  RefreshLabel();
}

void InputField::SetText(const std::string& text) {
  if (text == text_) return;
  // A caret at the end stays at the end: replacing "abc" by "hello" takes it from 3 to 5, while a
  // caret at 1 stays at 1.
  const bool atEnd = caret_ == DecodeUtf8(text_).size();
  std::u32string allowed;
  const std::size_t end = InsertAllowed(allowed, 0, text);
  Commit(allowed, atEnd ? end : std::min(caret_, end));
}

bool InputField::IsFocused() const { return Service<TextInput>().Focused() == this; }

void InputField::ActivateInputField() {
  if (!Interactable() || !IsActive()) return;
  Service<TextInput>().SetFocus(this);
  MoveCaret(DecodeUtf8(text_).size());
}

void InputField::DeactivateInputField() {
  // Another field's focus is left alone.
  if (IsFocused()) Service<TextInput>().SetFocus(nullptr);
}

void InputField::Insert(std::string_view utf8) {
  // A full selection is replaced: the text starts empty and the caret is clamped to 0.
  std::u32string text = allSelected_ ? U"" : DecodeUtf8(text_);
  const std::size_t caret = InsertAllowed(text, std::min(caret_, text.size()), utf8);
  Commit(text, caret);
}

void InputField::Press(EditKey key) {
  std::u32string text = DecodeUtf8(text_);
  TextInput& keyboard = Service<TextInput>();
  switch (key) {
    case EditKey::Left:
      return MoveCaret(allSelected_ || caret_ == 0 ? 0 : caret_ - 1);
    case EditKey::Right:
      return MoveCaret(std::min(caret_ + 1, text.size()));
    case EditKey::Home:
      return MoveCaret(0);
    case EditKey::End:
      return MoveCaret(text.size());
    case EditKey::Backspace:
    case EditKey::Delete: {
      if (allSelected_) return Commit({}, 0);
      if (key == EditKey::Backspace && caret_ == 0) return;
      const std::size_t at = key == EditKey::Backspace ? caret_ - 1 : caret_;
      // Delete at the end erases nothing, as erase allows a position equal to the size; Commit
      // then finds the text unchanged.
      return Commit(text.erase(at, 1), at);
    }
    case EditKey::Finish:
      return DeactivateInputField();
    case EditKey::SelectAll:
      // MoveCaret clears the selection, so the flag is set after it. While everything is selected,
      // the caret thus stands at the end.
      MoveCaret(text.size());
      allSelected_ = true;
      return;
    case EditKey::Copy:
    case EditKey::Cut:
      if (!allSelected_) return;
      keyboard.SetClipboard(text_);
      if (key == EditKey::Cut) Commit({}, 0);
      return;
    case EditKey::Paste:
      return Insert(keyboard.Clipboard());
  }
}

void InputField::OnPointerClick(const PointerEventData& event) {
  ActivateInputField();
  if (!IsFocused() || !label_) return;
  const float x = label_->RT().ScreenToLocal(event.position).x;
  // Counts the characters whose middle lies left of the press: with pens at 0, 10, 20 and advances
  // of 10, x = 16 passes the middles 5 and 15 and gives caret 2.
  const auto before = std::ranges::count_if(label_->Layout().characters,
                                            [x](const PlacedCharacter& c) { return c.pen.x + c.advance / 2 < x; });
  MoveCaret(std::min(static_cast<std::size_t>(before), DecodeUtf8(text_).size()));
}

void InputField::OnLateFrame() {
  if (!label_ || !caretGraphic_) return;
  const bool focused = IsFocused();
  const TextLayout& layout = label_->Layout();
  const glm::vec2 pen = PenAt(layout, caret_);

  RectTransform& labelRect = label_->RT();
  const float slide = focused ? std::max(0.f, pen.x + kCaretWidth - labelRect.GetRect().XMax()) : 0;
  // Only the change of slide is applied, so a position set elsewhere is kept. A right edge at 100
  // and a pen at 130 give a slide of 32; coming from 20, the label moves by -12.
  labelRect.SetAnchoredPosition(labelRect.AnchoredPosition() + glm::vec2(slide_ - slide, 0));
  slide_ = slide;

  // Lit for the first half of each period. MoveCaret restarts the period, so the caret shows right
  // after a move.
  const bool lit = std::fmod(Owner().Time().unscaledTime - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
  caretGraphic_->SetEnabled(focused && (lit || allSelected_));
  if (!focused) return;
  // The caret, widened over the text, is the selection too.
  const Font& font = label_->GetFont();
  const float left = allSelected_ ? PenAt(layout, 0).x : pen.x;
  RectTransform& caret = caretGraphic_->RT();
  caret.SetPivot({0, 1});
  caret.SetSizeDelta({pen.x - left + kCaretWidth, font.LineHeight() * layout.fontSize});
  caret.SetLocalPosition({left, pen.y + font.Ascent() * layout.fontSize});
  caretGraphic_->SetColor(label_->GetColor().WithAlpha(allSelected_ ? kSelectionAlpha : 1));
}

std::size_t InputField::InsertAllowed(std::u32string& text, std::size_t at, std::string_view added) const {
  int units = 0;
  for (const char32_t character : text) units += Utf16Units(character);
  for (char32_t character : DecodeUtf8(added)) {
    // Drops control characters, line breaks among them, which keeps the text to one line.
    if (character < U' ' || character == 0x7F) continue;
    if (validator_) character = validator_(EncodeUtf8(text), static_cast<int>(at), character);
    if (character == 0) continue;
    units += Utf16Units(character);
    // The first character over the limit ends the insertion: with a limit of 5 and 4 units used,
    // one above 0xFFFF makes 6 and stays out.
    if (limit_ > 0 && units > limit_) break;
    text.insert(at++, 1, character);
  }
  return at;
}

void InputField::Commit(const std::u32string& text, std::size_t caret) {
  // Comes before the comparison, so the selection ends and the blink restarts even when the text
  // stays the same.
  MoveCaret(caret);
  const std::string value = EncodeUtf8(text);
  if (value == text_) return;
  text_ = value;
  RefreshLabel();
  // Comes last, so a handler reads the new text and caret. It gets the local copy, which stays
  // valid if the handler sets the text again.
  onValueChanged.Invoke(value);
}

void InputField::RefreshLabel() {
  if (label_) label_->SetText(text_);
  if (placeholder_) placeholder_->SetEnabled(text_.empty());
}

void InputField::MoveCaret(std::size_t to) {
  caret_ = to;
  allSelected_ = false;
  blinkStart_ = Owner().Time().unscaledTime;
}

}  // namespace engine
