/*
 * Converts between UTF-8 and code points with ICU's macros.
 */
#include "engine/ui/text/utf8.h"

#include <unicode/utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string characters;
  const char* bytes = utf8.data();
  for (int32_t at = 0, size = static_cast<int32_t>(utf8.size()); at < size;) {
    UChar32 character;
    // Moves `at` past the bytes it has read, so the loop needs no step of its own.
    U8_NEXT_OR_FFFD(bytes, at, size, character);
    characters.push_back(static_cast<char32_t>(character));
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  // The append macro does not check bounds, so there is room for the longest encoding of each
  // character, cut to length afterwards.
  std::string utf8(characters.size() * U8_MAX_LENGTH, '\0');
  std::size_t size = 0;
  for (const char32_t character : characters) U8_APPEND_UNSAFE(utf8, size, character);
  utf8.resize(size);
  return utf8;
}

}  // namespace engine
