/*
 * Walks UTF-8 text one code point at a time through Decode, on which the counting, testing,
 * trimming and cleaning functions are built. Each passes a small function that gets the code point
 * with its bytes and answers whether to go on. Bytes that are not UTF-8 arrive as a negative
 * value, so each function decides for itself what they mean.
 */
#include "foundation/http/service_texts.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace foundation::service_texts {
namespace {

// Calls `each(code point, its bytes)` for every code point until it answers false; bytes that are not UTF-8 come as
// a negative code point.
template <class Each>
void Decode(std::string_view text, Each each) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    const int32_t start = at;
    UChar32 c = 0;
    // Moves `at` past the code point or the ill-formed bytes, so the loop always advances and the
    // bytes from `start` to `at` belong to this step.
    U8_NEXT(bytes, at, length, c);
    if (!each(c, text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)))) return;
  }
}

bool IsControl(UChar32 c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsBlankCharacter(UChar32 c) {
  return u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

std::optional<std::size_t> CodePoints(std::string_view text) {
  std::size_t count = 0;
  bool utf8 = true;
  Decode(text, [&](UChar32 c, std::string_view) {
    // The first ill-formed bytes end the walk and void the count. A two-byte letter such as "é"
    // counts as 1.
    utf8 = c >= 0;
    count += utf8;
    return utf8;
  });
  return utf8 ? std::optional(count) : std::nullopt;
}

bool HasControlCharacters(std::string_view utf8) {
  bool found = false;
  // Stops at the first control character; ill-formed bytes are not taken for one.
  Decode(utf8, [&](UChar32 c, std::string_view) { return !(found = c >= 0 && IsControl(c)); });
  return found;
}

bool IsBlank(std::string_view utf8) {
  // Decode makes no call for an empty text, so the start value decides that case. Otherwise the
  // first character that is not blank, or ill-formed bytes, ends the walk with false.
  bool blank = !utf8.empty();
  Decode(utf8, [&](UChar32 c, std::string_view) { return (blank = c >= 0 && IsBlankCharacter(c)); });
  return blank;
}

std::string_view TrimBlanks(std::string_view utf8) {
  // These start values leave `first` not below `end` when nothing but blanks is found, which gives
  // an empty view. For "  ab " they become 2 and 4, giving "ab"; blanks inside the text stay. The
  // result points into the caller's text.
  std::size_t first = utf8.size(), end = 0, at = 0;
  Decode(utf8, [&](UChar32 c, std::string_view bytes) {
    if (c < 0 || !IsBlankCharacter(c)) {
      first = std::min(first, at);
      end = at + bytes.size();
    }
    at += bytes.size();
    return true;
  });
  return first < end ? utf8.substr(first, end - first) : std::string_view();
}

std::string WithoutControlCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  Decode(text, [&](UChar32 c, std::string_view bytes) {
    if (c >= 0 && !IsControl(c)) kept.append(bytes);
    return true;
  });
  return kept;
}

std::string BoundedName(std::string_view text, std::size_t limit) {
  // Cleaning comes first so that dropped characters do not use up the limit.
  const std::string clean = WithoutControlCharacters(text);
  std::string kept;
  std::size_t count = 0;
  Decode(clean, [&](UChar32, std::string_view bytes) {
    // Counts whole code points, so the cut never splits one; with a limit of 3 the fourth ends the
    // walk.
    if (count++ >= limit) return false;
    kept.append(bytes);
    return true;
  });
  return kept;
}

std::optional<NameFault> CheckName(std::string_view text, std::size_t limit, bool mayBeEmpty) {
  // The order sets which fault is reported: a text of 21 blanks with a limit of 20 is Length, not
  // Blank. Blanks at the ends count, as nothing is trimmed here. An empty text that is allowed
  // passes the last test because IsBlank is false for it.
  const auto length = CodePoints(text);
  if (!length) return NameFault::NotUtf8;
  if ((*length == 0 && !mayBeEmpty) || *length > limit) return NameFault::Length;
  if (HasControlCharacters(text)) return NameFault::Control;
  if (IsBlank(text)) return NameFault::Blank;
  return std::nullopt;
}

}  // namespace foundation::service_texts
