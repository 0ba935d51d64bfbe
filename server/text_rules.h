#pragma once
// What the texts of the team and rank requests may hold. Lengths are in code points of UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/http/service_limits.h"

namespace server {

// A player's name, wherever the service keeps or shows it.
inline constexpr std::size_t kPlayerNameLength = foundation::service_limits::kPlayerName;
// An id that a request names (a team, a player, an entry, a gift).
inline constexpr std::size_t kIdBytes = 64;

// Nothing when the text is not UTF-8.
std::optional<std::size_t> CodePoints(std::string_view text);
// C0 controls, DEL and C1 controls.
bool HasControlCharacters(std::string_view utf8);
// Only spaces of any kind (and zero-width ones); false for an empty text.
bool IsBlank(std::string_view utf8);
// The text without its control characters; bytes that are not UTF-8 go too.
std::string WithoutControlCharacters(std::string_view text);
// A kept name as it may be shown: without control characters, at most `limit` code points.
std::string BoundedName(std::string_view text, std::size_t limit = kPlayerNameLength);

// Why `text` cannot be the name under `key`; nothing when it can. A name has 1 to `limit` characters, none of
// them a control character, and not only blanks; with `mayBeEmpty` it may also be empty.
std::optional<std::string> NameFault(std::string_view key, std::string_view text, std::size_t limit,
                                     bool mayBeEmpty = false);
// Why `text` cannot be the id under `key`; nothing when it can.
std::optional<std::string> IdFault(std::string_view key, std::string_view text);

}  // namespace server
