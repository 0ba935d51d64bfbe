#pragma once
// Admission to a level.
#include <functional>

namespace play {

class EnergyPort {
 public:
  virtual ~EnergyPort() = default;

  virtual bool HasEnergy() { return true; }
  // Offers energy to a player who has none; `callBack` runs only when they got some.
  // `goldInsufficientCall` runs when they cannot pay for it.
  virtual void OpenGetEnergyBox(std::function<void()> /*callBack*/, std::function<void()> /*goldInsufficientCall*/) {}
};

}  // namespace play
