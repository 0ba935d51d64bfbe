#pragma once
// The device's haptics. By default there are none.
#include <optional>

#include "data/db.h"
#include "data/records/settings.h"

namespace play {

class VibrationPort {
 public:
  virtual ~VibrationPort() = default;

  virtual void ImpactL() {}
  virtual void Impact() {}
  virtual void ImpactH() {}
  // Whether impacts are felt: the stored switch until it is set.
  virtual bool IsShockOn() {
    if (!shockOn_) shockOn_ = data::DB::Settings().BVibrate();
    return *shockOn_;
  }
  virtual void SetShockOn(bool on) { shockOn_ = on; }

 private:
  std::optional<bool> shockOn_;
};

}  // namespace play
