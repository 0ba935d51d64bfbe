#pragma once
// Energy: admission to a level, the charge for a replay, regeneration and the unlimited window.
// The count and both clocks live in the bag, as seconds of the device's UTC clock.
#include <cstdint>
#include <string>

#include "foundation/singletons/singleton.h"

namespace economy {

class EnergyManager : public foundation::Singleton<EnergyManager> {
 public:
  // Catches up with the time the game was closed and arms both timers.
  void Init();

  int EnergyCount() const;
  // A level may be started.
  bool HasEnergy() const;
  // Charges one replay. `place` is "fail" or "Pause".
  void ConsumeEnergy(const std::string& place);
  // The player is still in the levels that cost nothing.
  bool IsInUnlimitedEnergyLevel() const;

  // Seconds per point, and seconds of the running period gone by.
  int GetRecoverCD() const;
  int64_t PastRecoverTime() const;
  // Grants what has regenerated and arms the timer for the next point.
  void RefreshEnergy();

  bool HasUnlimitedEnergy() const;
  // The end of the unlimited window; 0 for none.
  int64_t EnergyUnlimitedUTCTime() const;
  int LeftEnergyUnlimitedTime() const;
  // Behind a running window, else from now. Emits "ForceUpdateEnergy" when `announce`; a grant that a rewards dialog
  // shows leaves that to its Claim (AnnounceUnlimitedTime).
  void AddEnergyUnlimitedTime(int64_t seconds, bool announce = true);
  // Tells the energy counters to show the window as it stands.
  static void AnnounceUnlimitedTime();
  // Emits "EnergyUnlimitedTimeEnded" when no window is running; else arms the timer for its end.
  void RefreshEnergyUnlimitedTime();

 private:
  void ConvertLegacyUnlimitedTime();
  void Arm(int& alert, int64_t utcSeconds, void (EnergyManager::*refresh)());

  int recoverAlert_ = 0;
  int unlimitedAlert_ = 0;
};

}  // namespace economy
