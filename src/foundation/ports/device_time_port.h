#pragma once
// The device-time plug-in. Until a platform provides its own, the engine's clock answers.
#include <cstdint>

#include "engine/time.h"

namespace foundation {

class DeviceTimePort {
 public:
  virtual ~DeviceTimePort() = default;
  // Milliseconds since the device booted, sleep included.
  virtual int64_t GetElapsedRealtime() const { return engine::MillisSinceBoot(); }
};

}  // namespace foundation
