/*
 * Turns the record into JSON text and back.
 */
#include "foundation/timers/g_time_cycle_data.h"

#include <nlohmann/json.hpp>

namespace foundation {

// A field absent from the stored text takes its default, so records saved before a field was added
// still load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GTimeCycleData::Energy, nextTime, delta)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GTimeCycleData, daysNewTime, stateOnce, stateEveryday, timerOnce,
                                                timerEnergy)

std::optional<GTimeCycleData> GTimeCycleData::Parse(const std::string& text) {
  try {
    return nlohmann::json::parse(text).get<GTimeCycleData>();
  } catch (const nlohmann::json::exception&) {
    // Malformed JSON and fields of the wrong type both end here.
    return std::nullopt;
  }
}

std::string GTimeCycleData::ToJson() const { return nlohmann::json(*this).dump(); }

}  // namespace foundation
