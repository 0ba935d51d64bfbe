#include "server/text_rules.h"

#include <algorithm>

namespace server {
namespace {

// One code point of UTF-8 at the front of `text`: its value and length; a length of 0 when it is not UTF-8.
struct Decoded {
  char32_t value = 0;
  std::size_t length = 0;
};

Decoded DecodeFront(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length == 0 || length > text.size()) return {};
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t value = lead & kLeadBits[length];
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next >> 6) != 0x2) return {};
    value = (value << 6) | (next & 0x3F);
  }
  return {value, length};
}

// Calls `each(value, bytes)` for every code point; false at the first byte that is not UTF-8.
template <class Each>
bool ForEachCodePoint(std::string_view text, Each each) {
  while (!text.empty()) {
    const Decoded point = DecodeFront(text);
    if (point.length == 0) return false;
    each(point.value, text.substr(0, point.length));
    text.remove_prefix(point.length);
  }
  return true;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsSpace(char32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 ||
         c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::optional<std::size_t> CodePoints(std::string_view text) {
  std::size_t count = 0;
  if (!ForEachCodePoint(text, [&](char32_t, std::string_view) { ++count; })) return std::nullopt;
  return count;
}

bool HasControlCharacters(std::string_view utf8) {
  bool found = false;
  ForEachCodePoint(utf8, [&](char32_t c, std::string_view) { found = found || IsControl(c); });
  return found;
}

bool IsBlank(std::string_view utf8) {
  bool blank = !utf8.empty();
  ForEachCodePoint(utf8, [&](char32_t c, std::string_view) { blank = blank && IsSpace(c); });
  return blank;
}

std::string WithoutControlCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const Decoded point = DecodeFront(text);
    const std::size_t length = std::max<std::size_t>(point.length, 1);
    if (point.length > 0 && !IsControl(point.value)) kept.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return kept;
}

std::string BoundedName(std::string_view text, std::size_t limit) {
  const std::string clean = WithoutControlCharacters(text);
  std::string kept;
  std::size_t count = 0;
  ForEachCodePoint(clean, [&](char32_t, std::string_view bytes) {
    if (count++ < limit) kept.append(bytes);
  });
  return kept;
}

std::optional<std::string> NameFault(std::string_view key, std::string_view text, std::size_t limit,
                                     bool mayBeEmpty) {
  const std::string name(key);
  const std::string range = mayBeEmpty ? "at most " + std::to_string(limit) : "1 to " + std::to_string(limit);
  const auto length = CodePoints(text);
  if (!length) return name + " is not UTF-8";
  if ((*length == 0 && !mayBeEmpty) || *length > limit) return name + " must have " + range + " characters";
  if (HasControlCharacters(text)) return name + " must not hold control characters";
  if (IsBlank(text)) return name + " must not be only blanks";
  return std::nullopt;
}

std::optional<std::string> IdFault(std::string_view key, std::string_view text) {
  if (text.size() <= kIdBytes) return std::nullopt;
  return std::string(key) + " is longer than " + std::to_string(kIdBytes) + " bytes";
}

}  // namespace server
