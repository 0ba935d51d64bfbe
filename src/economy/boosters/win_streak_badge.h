#pragma once
// The home screen's win-streak badge: a flame with the track step reached (1 to 3).
#include "engine/scene_object.h"

namespace economy {

class WinStreakBadge {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Booster/WinStreakBadge";
  static constexpr float kShowDelay = 0.1f;
  static constexpr int kSkins = 3;

  // Dresses the figure in `badge` (made at the first call) for the step reached; 0.1 s later it shows, plays
  // "show" once and then "tips" looping. False, and nothing shown, while the track is locked or at its start.
  static bool Show(engine::SceneObject& badge);
};

void RegisterWinStreakBadgeTemplate();

}  // namespace economy
