#pragma once
// The pre-level boosters and the win-streak booster track.
#include "data/prop_id.h"

namespace puzzle {

class BoosterPort {
 public:
  virtual ~BoosterPort() = default;

  // The value of the prop's booster in this level; 0 when it is not in effect.
  virtual int GetBoosterValue(data::PropID /*prop*/) { return 0; }
  // Seconds that the win streak adds to or takes from a level.
  virtual int GetTimeChangeValue() { return 0; }
  virtual int GetDifficultChangeValue() { return 0; }
  virtual float GetSampleLevelValue() { return 1.f; }
};

}  // namespace puzzle
