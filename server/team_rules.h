#pragma once
// What a team request must hold before the team store sees it.
#include <optional>
#include <string>
#include <string_view>

#include "server/teams.h"

namespace server {

// ASCII letters match in either case; every other byte only itself. An empty part is in every text.
bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view part);
// Nothing when the text is not UTF-8.
std::optional<std::size_t> CodePoints(std::string_view text);
// Why the fields cannot make a team; nothing when they can.
std::optional<std::string> TeamFieldsFault(const Teams::TeamFields& fields);
// The order that "{'User.maxlv':-1}" or "{'User.maxlv':1}" names; nothing for any other text.
std::optional<Teams::LevelOrder> LeaderSort(std::string_view text);

}  // namespace server
