#pragma once
// The device's run time, which no change of the wall clock affects.
#include "engine/services.h"
#include "foundation/ports/device_time_port.h"

namespace foundation {

class SuperTimer {
 public:
  // Whole seconds since the device booted, sleep included.
  static int GetDeviceRunTime() {
    return static_cast<int>(engine::Service<DeviceTimePort>().GetElapsedRealtime() / 1000);
  }
};

}  // namespace foundation
