/*
 * Converts both ways through a temporary ICU string; the result is an owning copy, so it outlives
 * both the input and the temporary.
 */
#include "shell/language/utf16.h"

#include <unicode/unistr.h>

namespace shell {

std::u16string ToUtf16(std::string_view utf8) {
  const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string text;
  icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size())).toUTF8String(text);
  return text;
}

}  // namespace shell
