#pragma once
// The gift offers' times. Durations (cool-downs, countdowns, listings) count elapsed seconds of the UTC clock; only
// the daily resets and day counts follow the local date.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace store {

int64_t LocalNowSeconds();
int64_t UtcNowSeconds();
// Whole days since 1970-01-01 on the local wall clock.
int64_t LocalDayNumber(int64_t localSeconds);
// The local day number of a UTC second.
int64_t LocalDayOfUtc(int64_t utcSeconds);
// A stored "yyyyMMddHHmmss" text; one that does not parse is logged with its record and key and read as now.
foundation::DateTime ReadStoredTime(const std::string& text, std::string_view key,
                                    std::string_view record = "GiftStalls");
// Local wall-clock seconds, for day numbers.
int64_t ReadStoredSeconds(const std::string& text, std::string_view key);
// The UTC second of a stored local "yyyyMMddHHmmss" text.
int64_t ReadStoredUtcSeconds(const std::string& text, std::string_view key, std::string_view record = "GiftStalls");
std::string NowText();

}  // namespace store
