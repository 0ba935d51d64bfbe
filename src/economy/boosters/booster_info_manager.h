#pragma once
// The pre-level boosters: their constants, the choice for the coming level and the win-streak track.
#include <functional>
#include <map>

#include "data/prop_id.h"
#include "economy/boosters/booster_tables.h"
#include "foundation/singletons/singleton.h"

namespace economy {

class BoosterInfoManager : public foundation::Singleton<BoosterInfoManager> {
 public:
  using BoosterCache = std::map<data::PropID, int>;

  // After the configuration load.
  void InitData();

  bool BoosterIsUnlock() const;
  // At the end of a level's loading: the booster dialog, or at once play.
  void CheckOpenBox(std::function<void()> closeCallBack);
  // The dialog is done: adds the track's rewards, announces the boosters and starts play.
  void StartGame();

  // Spends one booster unless unlimited time applies, and keeps its value for the level.
  void CacheInfo(data::PropID propID, bool isUnlimitedTime);
  void VictoryValueAddToCacheInfo(data::PropID propID, int value);
  void ClearCache() { boosterCache_.clear(); }
  int GetBoosterValue(data::PropID propID) const;
  int GetValueByPropID(data::PropID propID, bool isVictory) const;
  int GetUnlockLevelByPropID(data::PropID propID) const;
  bool GetIsUsingByPropID(data::PropID propID) const;
  void SetBoosterStage(data::PropID propID, bool isUsing);
  int GetUnlimitedTime() const;
  const BoosterCache& Cache() const { return boosterCache_; }

  // The win-streak track.
  bool VictoryBoosterIsUnlock() const;
  bool IsUnlockLevel() const;
  void WinGame();
  void GameLose();
  int GetTimeChangeValue() const;
  int GetDifficultChangeValue() const;
  float GetSampleLevelValue() const;
  // The rows of the track, in table order.
  const std::vector<VictoryBoosterReward>& VictoryRewards() const;
  // The step reached, within the rows (a stored step above them reads as the last).
  int CurrentStep() const;
  // The progress bar's fill: 0 without rows.
  float TrackFill() const;

 private:
  static int NextLevel();
  const BoosterConst& Const() const;
  const VictoryBoosterConst& VictoryConst() const;
  const VictoryBoosterDifficultChange* VictoryRow() const;
  void AddTrackRewards();

  BoosterCache boosterCache_;
  std::map<int, VictoryBoosterDifficultChange> victoryBoosterCache_;
  std::function<void()> boosterCloseCallBack_;
};

// True when n is a multiple of the period; a period of 0 holds only at n = 0.
bool IsMultipleOf(int n, int period);

}  // namespace economy
