#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace foundation {

// ISO 8601 with every tick and the zone of the date-time's kind.
std::string ToIsoText(DateTime time);

// Reads the forms in which date-times are stored: ISO 8601 and US English ("3/5/2024 4:30:00 PM").
// A text ending in "Z" gives UTC, every other one local time.
std::optional<DateTime> TryParseDateTime(std::string_view text);

}  // namespace foundation
