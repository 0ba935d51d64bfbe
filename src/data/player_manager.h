#pragma once
#include "data/prop_id.h"
#include "foundation/singletons/singleton.h"

namespace data {

// The player's progress, the daily quotas of rewarded videos, and the account wipe.
class PlayerManager : public foundation::Singleton<PlayerManager> {
 public:
  int CurrentStarCount() const;
  int MaxPassedLevel() const;

  // Refills every daily quota at the first call of a UTC day.
  void CheckLoginDate();
  // Lowers what is left of each quota to its current maximum.
  void UpdatePlayerDate();

  // Today's maxima; -1 is no limit. A prop that videos do not give has 0.
  int GetMaxReviveAdCount() const;
  int GetMaxPropAdCount(PropID propID) const;
  int GetMaxEnergyAdCount() const;
  int GetLeftPropAdCount(PropID propID) const;
  // Does nothing when fewer than `count` are left.
  void ConsumePropAdCount(PropID propID, int count);

  // Reports the wipe to analytics, then Loading.
  void ClearAccountData();
  // Wipes the account on this device and reloads the game.
  void Loading();
  // Tears the running game down; the loading screen opens a second later.
  void ReloadGame();
};

}  // namespace data
