#pragma once
// The device's haptics. By default there are none.

namespace play {

class VibrationPort {
 public:
  virtual ~VibrationPort() = default;

  virtual void ImpactL() {}
  virtual void Impact() {}
  virtual void ImpactH() {}
};

}  // namespace play
