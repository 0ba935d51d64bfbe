#pragma once
// What the texts of the team and rank requests may hold: the rule the game holds too (service_texts.h). Lengths are
// in code points of UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/http/service_limits.h"
#include "foundation/http/service_texts.h"

namespace server {

using foundation::service_texts::CodePoints;
using foundation::service_texts::WithoutControlCharacters;

// A player's name, wherever the service keeps or shows it.
inline constexpr std::size_t kPlayerNameLength = foundation::service_limits::kPlayerName;
// An id that a request names (a team, a player, an entry, a gift).
inline constexpr std::size_t kIdBytes = 64;

// A kept name as it may be shown: without control characters, at most `limit` code points.
std::string BoundedName(std::string_view text, std::size_t limit = kPlayerNameLength);

// Why `text` cannot be the name under `key`; nothing when it can. A name has 1 to `limit` characters, none of
// them a control character, and not only blanks; with `mayBeEmpty` it may also be empty.
std::optional<std::string> NameFault(std::string_view key, std::string_view text, std::size_t limit,
                                     bool mayBeEmpty = false);
// Why `text` cannot be the id under `key`; nothing when it can.
std::optional<std::string> IdFault(std::string_view key, std::string_view text);

}  // namespace server
