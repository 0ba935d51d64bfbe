#pragma once
#include <string>
#include <vector>

#include "platform/analytics/event_code_tables.h"

namespace validatedata {

// The attribution tables: names carry their prefix ("aj_", "fb_") and are unique per app token, every Adjust row
// has its token and a six-character event code.
std::vector<std::string> CheckEventCodes(const platform::AdjustEventCodesConfig& adjust,
                                         const platform::FacebookEventCodesConfig& facebook);
// The same for the packed tables, loaded again with their classes.
std::vector<std::string> CheckShippedEventCodes();

}  // namespace validatedata
