/*
 * Turns a level into its name through a table in enum order, so both must change together.
 */
#include "foundation/logging/log_appender.h"

#include <array>

namespace foundation {

const char* ToString(LogLevel level) {
  constexpr std::array kNames{"None", "Exception", "Error", "Assert", "Warning", "Info", "Debug", "Trace", "Max"};
  return kNames.at(static_cast<std::size_t>(level));
}

}  // namespace foundation
