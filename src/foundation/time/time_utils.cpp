/*
 * Converts between date-times, second counts and text by measuring from a fixed 1970 origin, and
 * splits durations into units for display. The conversions keep no state and apply no time zone
 * shift of their own.
 */
#include "foundation/time/time_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "foundation/text/format.h"

namespace foundation {

int64_t TimeUtils::TotalSeconds(DateTime time) { return (time - ZeroUTC).Ticks() / TimeSpan::TicksPerSecond; }

int64_t TimeUtils::TotalDays(DateTime time) { return (time - ZeroUTC).Days(); }

// The result is marked local without a shift: 86400 gives 1970-01-02 00:00 on the local clock in
// any zone.
DateTime TimeUtils::GetDateTimeBySeconds(int64_t seconds) { return ZeroLocal.AddSeconds(static_cast<double>(seconds)); }

DateTime TimeUtils::GetDateTimeByString(std::string_view timeInfo, std::string_view timeType, bool isLocal) {
  const auto kind = isLocal ? DateTimeKind::Local : DateTimeKind::Unspecified;
  if (const auto time = DateTime::TryParseExact(timeInfo, timeType, kind)) return *time;
  engine::Log::Error("时间配置错误");
  return DateTime::Now();
}

DateTime TimeUtils::ParseFull(std::string_view timeInfo, bool isLocal) {
  return GetDateTimeByString(timeInfo, TimeFormatFull, isLocal);
}

std::string TimeUtils::ToStringFull(DateTime time) { return time.ToString(TimeFormatFull); }

std::string TimeUtils::ToStringDate(DateTime time) { return time.ToString(TimeFormatDate); }

// Takes off the days and leaves the rest to the overload below: 90061 gives 1 day, 1 hour, 1
// minute and 1 second.
void TimeUtils::SecondsToDetailTime(int64_t total, int& days, int& hours, int& minutes, int& seconds) {
  days = static_cast<int>(total / SecondsPerDay);
  SecondsToDetailTime(total % SecondsPerDay, hours, minutes, seconds);
}

// The same 90061 passed straight to this overload gives 25 hours, 1 minute and 1 second.
void TimeUtils::SecondsToDetailTime(int64_t total, int& hours, int& minutes, int& seconds) {
  hours = static_cast<int>(total / SecondsPerHour);
  minutes = static_cast<int>(total % SecondsPerHour / SecondsPerMinute);
  seconds = static_cast<int>(total % SecondsPerMinute);
}

std::string TimeUtils::GetTimeStringBySeconds(float remainingTime, std::string_view daysPattern) {
  int days = 0, hours = 0, minutes = 0, seconds = 0;
  // Negative input becomes 0 and fractions are dropped, so 59.9 shows as 00:00:59.
  SecondsToDetailTime(static_cast<int64_t>(std::floor(std::max(0.f, remainingTime))), days, hours, minutes, seconds);
  // Minutes and seconds are left out from one day on: 93784 fills the pattern with 1 and 2.
  if (days > 0) return Format(daysPattern, days, hours);
  return Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

}  // namespace foundation
