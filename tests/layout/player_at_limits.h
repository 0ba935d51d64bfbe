#pragma once
// The player whose screens hold the most: seven-digit gold and stars, large prop counts, a long id, a chosen name
// as long as the service keeps, and every live activity open with the most time left.
#include <cstdint>

namespace layout {

// A Friday noon (UTC), when every live activity runs.
inline constexpr int64_t kSweepUtcMillis = 1'773'403'200'000;  // 2026-03-13 12:00 UTC
inline constexpr int kSweepPassedLevel = 40;
// 32 characters, the most that the service keeps of a name.
inline constexpr const char* kLongestName = "Maximiliana Wolfgang von Sortier";
// A team's name as long as the service keeps (20 characters), and its description (100).
inline constexpr const char* kLongestTeamName = "Midnight Shelf Crew!";
inline constexpr const char* kLongestTeamDescription =
    "We sort every day, help with energy at once and chat a lot. Active players welcome, level 50 and up!";

// Runs once before the first boot, with the player's records open.
void PutPlayerAtLimits();
// Puts back the counts that the screens granted or spent, as the counters show them.
void KeepCountsAtLimits();

}  // namespace layout
