#pragma once
// What a player's records start with on this device before the player chose; the platform answers for the device.

namespace data {

class DeviceDefaultsPort {
 public:
  virtual ~DeviceDefaultsPort() = default;

  // Whether vibration starts on: the device has haptics.
  virtual bool VibrateByDefault() const { return true; }
};

}  // namespace data
