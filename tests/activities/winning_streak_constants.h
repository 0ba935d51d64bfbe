#pragma once
// Medal-ranking constants for tests: Friday seasons of a day, a preview from level 10, play from level 20 and
// medals 1, 2 and 5 from streaks 1, 3 and 5.
#include "activities/winning_streak/winning_streak_config.h"
#include "support/config_fixture.h"

namespace activities {

inline WinningStreakConst& SetWinningStreakConstants(int aiCount) {
  auto& constants = testing_support::EditConfig<WinningStreakConst>();
  constants.IsOpen = 1;
  constants.PreviewOpenLevel = 10;
  constants.OfficiallyOpenLevel = 20;
  constants.ActivityTime = {{5, 86400}};
  constants.StageCorrespondingMedal = {{1, 1}, {3, 2}, {5, 5}};
  constants.AICount = aiCount;
  return constants;
}

}  // namespace activities
