/*
 * Holds the device's language, sound, vibration and theme preferences, all Permanent and Local,
 * with the vibration default asked from a device port.
 */
#pragma once
#include "data/ports/device_defaults_port.h"
#include "data/store/record_macros.h"
#include "engine/services.h"

namespace data {

// VibrateByDefault() may be named before its declaration because macro text is compiled only where
// it is expanded.
#define DATA_SETTINGS_FIELDS(F)                                            \
  F(VALUE, std::string, languageid, Languageid, "", Permanent, Local)      \
  F(VALUE, bool, bMusic, BMusic, true, Permanent, Local)                   \
  F(VALUE, bool, bSound, BSound, true, Permanent, Local)                   \
  F(VALUE, bool, bVibrate, BVibrate, VibrateByDefault(), Permanent, Local) \
  F(VALUE, bool, useTheme, UseTheme, false, Permanent, Local)              \
  F(VALUE, std::string, theme, Theme, "normal", Permanent, Local)

// The vibration controller reads the stored switch with the same default.
inline bool VibrateByDefault() { return engine::Service<DeviceDefaultsPort>().VibrateByDefault(); }

// Has to stay below VibrateByDefault, which the expanded list can refer to.
DATA_DECLARE_ACCESSOR(ISettings, DATA_SETTINGS_FIELDS);

// Preferences of this device.
class Settings final : public ISettings {};

}  // namespace data
