#pragma once

namespace activities {

// The ranking's tables, data initialisation and screens.
void InstallWinningStreak();

}  // namespace activities
