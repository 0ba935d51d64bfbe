#pragma once
// What a team request must hold before the team store sees it.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/http/service_limits.h"
#include "server/teams.h"

namespace server {

inline constexpr std::size_t kTeamNameLength = foundation::service_limits::kTeamName;
inline constexpr std::size_t kDescriptionLength = foundation::service_limits::kTeamDescription;
inline constexpr std::size_t kChatLength = foundation::service_limits::kChat;
// Gifts that one request may collect.
inline constexpr std::size_t kGiftsPerReceive = 100;

// Why the fields cannot make a team; nothing when they can. The description's control characters are
// dropped before.
std::optional<std::string> TeamFieldsFault(const Teams::TeamFields& fields);
// The order that "{'User.maxlv':-1}" or "{'User.maxlv':1}" names; nothing for any other text.
std::optional<Teams::LevelOrder> LeaderSort(std::string_view text);

}  // namespace server
