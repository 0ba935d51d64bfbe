#pragma once
// The gift offers' times: seconds and day numbers on the device's local clock.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace store {

int64_t LocalNowSeconds();
// Whole days since 1970-01-01 on the local wall clock.
int64_t LocalDayNumber(int64_t localSeconds);
// A stored "yyyyMMddHHmmss" text; one that does not parse is logged with its record and key and read as now.
foundation::DateTime ReadStoredTime(const std::string& text, std::string_view key,
                                    std::string_view record = "GiftStalls");
int64_t ReadStoredSeconds(const std::string& text, std::string_view key);
std::string NowText();

}  // namespace store
