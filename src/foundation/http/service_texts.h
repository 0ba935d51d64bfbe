#pragma once
// The one rule for the names and texts that the game service keeps and shows, held by the game before it sends
// (or charges for) anything and by the service when it takes them. Lengths are in code points of UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace foundation::service_texts {

// Why a name cannot be taken.
enum class NameFault {
  NotUtf8,
  Length,   // too long, or empty where it may not be
  Control,  // holds a control character
  Blank,    // only blanks
};

// Nothing when the text is not UTF-8.
std::optional<std::size_t> CodePoints(std::string_view text);
// C0 controls, DEL and C1 controls.
bool HasControlCharacters(std::string_view utf8);
// Only blanks: Unicode White_Space, or characters that show nothing (default ignorable, such as zero-width spaces);
// false for an empty text.
bool IsBlank(std::string_view utf8);
// Without its leading and trailing blanks.
std::string_view TrimBlanks(std::string_view utf8);
// The text without its control characters; bytes that are not UTF-8 go too.
std::string WithoutControlCharacters(std::string_view text);
// A kept name as it may be shown: without control characters, at most `limit` code points.
std::string BoundedName(std::string_view text, std::size_t limit);
// Why `text` cannot be a name of 1 to `limit` characters (or up to `limit` with `mayBeEmpty`); nothing when it can.
std::optional<NameFault> CheckName(std::string_view text, std::size_t limit, bool mayBeEmpty = false);

}  // namespace foundation::service_texts
