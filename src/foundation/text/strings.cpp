/*
 * Byte-wise operations on text that return new strings or, for TrimView and FirstCharacters, views
 * into the caller's buffer, which must outlive them.
 */
#include "foundation/text/strings.h"

namespace foundation {
namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass through
  // unchanged.
  for (char& c : result)
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Each separator ends a part, and the rest after the last one is added below: "a,,b," gives "a",
  // "", "b" and "".
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
    parts.emplace_back(text.substr(0, end));
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text.append(i ? separator : "").append(parts[i]);
  return text;
}

std::string_view TrimView(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text would be found at 0 for ever, so it changes nothing. The search goes on
  // behind each match, so inserted text is not replaced again.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
    result.append(text.substr(0, at)).append(to);
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string PadLeft(std::string text, int width, char fill) {
  // The size is cast to int so that a negative width compares as smaller and pads nothing.
  if (width > static_cast<int>(text.size())) text.insert(0, width - text.size(), fill);
  return text;
}

std::string_view FirstCharacters(std::string_view utf8, std::size_t limit, bool* cut) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Each character starts with a byte that does not continue one.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    // True at the first byte of the character after the last one allowed: with a limit of 1, "é1"
    // is cut at index 2.
    if (characters++ == limit) {
      if (cut) *cut = true;
      return utf8.substr(0, i);
    }
  }
  if (cut) *cut = false;
  return utf8;
}

}  // namespace foundation
