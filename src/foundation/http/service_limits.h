#pragma once
// How long the texts that the game service keeps and shows may be, in characters (code points), and how
// many stars a rank may count: shared by the game, which takes no more, and the service, which refuses more.
#include <cstddef>
#include <cstdint>

namespace foundation::service_limits {

inline constexpr std::size_t kPlayerName = 32;
inline constexpr std::size_t kTeamName = 20;
inline constexpr std::size_t kTeamDescription = 100;
inline constexpr std::size_t kChat = 200;
// The most stars a save can count (its star counts are 32-bit).
inline constexpr int64_t kStars = 2'147'483'647;

}  // namespace foundation::service_limits
