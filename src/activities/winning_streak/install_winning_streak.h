#pragma once

namespace activities {

// The ranking's tables, data initialisation and screens.
void InstallWinningStreak();
// The tables and constants alone, for the data checks.
void AttachWinningStreakConfigs();

}  // namespace activities
