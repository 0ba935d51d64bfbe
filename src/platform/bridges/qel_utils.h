#pragma once
// The maker's utility bridge: property maps as the plug-ins' JSON objects, and the tracking-consent answer.
#include <functional>
#include <optional>
#include <string>

#include "data/ports/analytics_port.h"
#include "engine/native/native_value.h"

namespace platform {

struct QelUtilsDelegate {
  std::function<void(const std::string&)> OnATTTrackDelegate;
};

class QelUtils {
 public:
  static constexpr const char* kObject = "QelUtils";

  // Creates the persistent object "QelUtils" that receives "TrackATT".
  static void Initialize();
  static QelUtilsDelegate& Delegate();

  // Texts quoted, numbers as numbers (floats in their shortest form), booleans as true or false. A map that
  // cannot be serialised is logged and gives none.
  static std::optional<engine::native::JsonObject> ConvertDictionaryToJsonObject(
      const data::AnalyticsPort::Properties* map);
  // The map as JSON; throws what the serialiser throws.
  static engine::native::Json ToJson(const data::AnalyticsPort::Properties& map);
};

// An argument for a plug-in call: the object, or none.
engine::native::Value JsonArgument(const data::AnalyticsPort::Properties* map);

}  // namespace platform
