/*
 * Restricts what input fields accept or show, through a per-character validator, a click override
 * and a listener that rewrites the text after a change.
 */
#include "shell/language/input_helpers.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "shell/language/utf16.h"

namespace shell {

bool InputDelEmoji::Refuses(char32_t character) {
  if (character > 0xFFFF) return true;  // a pair of surrogates
  if (character >= U'\u2702' && character <= U'\u27B0') return true;
  return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_CS_MASK | U_GC_CO_MASK | U_GC_CN_MASK)) != 0;
}

// The field keeps its label in step with its value by itself.
void InputDelEmoji::OnCreated() {
  if (auto* field = Object().GetComponent<engine::InputField>())
    field->SetValidator([](const std::string&, int, char32_t added) { return Refuses(added) ? U'\0' : added; });
}

void InputHidePlaceholder::OnPointerClick(const engine::PointerEventData& event) {
  // The base class handles the click first, so the placeholder is hidden whatever state that
  // leaves it in.
  InputField::OnPointerClick(event);
  if (Placeholder()) Placeholder()->SetEnabled(false);
}

std::string LimitStringLengthByByteCount::Limit(const std::string& text) const {
  const std::u16string units = ToUtf16(text);
  const auto begin = std::ranges::find_if_not(units, [](char16_t unit) { return u_isUWhiteSpace(unit); });
  auto end = begin;
  for (int weight = 0; end != units.end(); ++end) {
    // With maxLen 3, "aéb" weighs 1, 3, then 4, so "aé" is kept.
    weight += *end < 0x80 ? 1 : 2;
    if (weight > maxLen) break;
  }
  // With maxLen 3, "a" and an emoji weigh 1 + 2 + 2; the cut falls between the surrogates, so the
  // lead goes too.
  if (end != begin && U16_IS_LEAD(end[-1])) --end;  // never half a character
  return ToUtf8({begin, end});
}

void LimitStringLengthByByteCount::OnCreated() {
  auto* field = Object().GetComponent<engine::InputField>();
  if (!field) return;
  field->onValueChanged.AddListener(this, [this, field](const std::string& text) {
    // A text already within the limit is not written back, which ends any repeated notification.
    if (const std::string kept = Limit(text); kept != text) field->SetText(kept);
  });
}

}  // namespace shell
