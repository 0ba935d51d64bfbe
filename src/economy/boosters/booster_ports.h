/*
 * Adapts the BoosterInfoManager singleton to two ports, one for the play flow and one for the
 * values a level reads. Neither class holds state, so all instances see the same boosters.
 */
#pragma once
// The boosters as the play scene and the level model ask for them.
#include "economy/boosters/booster_info_manager.h"
#include "economy/boosters/win_streak_badge.h"
#include "play/ports/level_booster_port.h"
#include "puzzle/ports/booster_port.h"

namespace economy {

class LevelBoosters final : public play::LevelBoosterPort {
 public:
  bool BoosterIsUnlock() override { return Manager().BoosterIsUnlock(); }
  // The manager runs the callback at once while boosters are locked, and otherwise from StartGame.
  void CheckOpenBox(std::function<void()> closeCallBack) override { Manager().CheckOpenBox(std::move(closeCallBack)); }
  void WinGame() override { Manager().WinGame(); }
  void GameLose() override { Manager().GameLose(); }
  bool ShowVictoryBoosterBadge(engine::SceneObject& badge) override { return WinStreakBadge::Show(badge); }

 private:
  static BoosterInfoManager& Manager() { return BoosterInfoManager::Instance(); }
};

class BoosterValues final : public puzzle::BoosterPort {
 public:
  // Gives 0 for a booster neither chosen nor won; the track's share is in the value only after
  // StartGame.
  int GetBoosterValue(data::PropID prop) override { return Manager().GetBoosterValue(prop); }
  int GetTimeChangeValue() override { return Manager().GetTimeChangeValue(); }
  int GetDifficultChangeValue() override { return Manager().GetDifficultChangeValue(); }
  float GetSampleLevelValue() override { return Manager().GetSampleLevelValue(); }

 private:
  static BoosterInfoManager& Manager() { return BoosterInfoManager::Instance(); }
};

}  // namespace economy
