#pragma once
// The device's haptics. By default there are none, and the switch is the stored one until it is set.
#include <optional>

#include "data/db.h"
#include "data/records/settings.h"

namespace play {

class VibrationPort {
 public:
  virtual ~VibrationPort() = default;

  // Whether impacts are played; the settings screens store the flag themselves when they close.
  virtual bool IsShockdOn() const {
    if (!shockOn_) shockOn_ = data::DB::Settings().BVibrate();
    return *shockOn_;
  }
  virtual void SetShockOn(bool b_open) { shockOn_ = b_open; }
  virtual void ImpactL() {}
  virtual void Impact() {}
  virtual void ImpactH() {}

 private:
  mutable std::optional<bool> shockOn_;
};

}  // namespace play
