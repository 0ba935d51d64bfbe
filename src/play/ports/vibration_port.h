#pragma once
// The device's haptics. By default there are none.

namespace play {

class VibrationPort {
 public:
  virtual ~VibrationPort() = default;

  // Whether impacts are played; the settings screens store the flag themselves.
  virtual bool IsShockdOn() const { return false; }
  virtual void SetShockOn(bool /*b_open*/) {}
  virtual void ImpactL() {}
  virtual void Impact() {}
  virtual void ImpactH() {}
};

}  // namespace play
