#pragma once
// Conversions between date-times, epoch seconds and the stored text forms.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/time/date_time.h"

namespace foundation {

class TimeUtils {
 public:
  static constexpr DateTime ZeroUTC{DateTime::UnixEpochTicks, DateTimeKind::Utc};
  // Midnight of 1970-01-01 on the local wall clock, not the UTC epoch in local time.
  static constexpr DateTime ZeroLocal{DateTime::UnixEpochTicks, DateTimeKind::Local};
  static constexpr const char* TimeFormatFull = "yyyyMMddHHmmss";
  static constexpr const char* TimeFormatDate = "yyyyMMdd";
  static constexpr int SecondsPerMinute = 60;
  static constexpr int SecondsPerHour = 3600;
  static constexpr int SecondsPerDay = 86400;

  // Whole units since 1970-01-01 00:00 on the date-time's own clock, truncated toward zero.
  static int64_t TotalSeconds(DateTime time);
  static int64_t TotalDays(DateTime time);
  // ZeroLocal plus the seconds.
  static DateTime GetDateTimeBySeconds(int64_t seconds);

  // A text that does not parse is logged and gives the current local time.
  static DateTime GetDateTimeByString(std::string_view timeInfo, std::string_view timeType, bool isLocal);
  static DateTime ParseFull(std::string_view timeInfo, bool isLocal);
  static std::string ToStringFull(DateTime time);
  static std::string ToStringDate(DateTime time);

  static void SecondsToDetailTime(int64_t total, int& days, int& hours, int& minutes, int& seconds);
  // Hours are not capped at 24.
  static void SecondsToDetailTime(int64_t total, int& hours, int& minutes, int& seconds);
  // From one day on, `daysPattern` (a localised text) filled with days and hours; below that "01:02:03".
  static std::string GetTimeStringBySeconds(float remainingTime, std::string_view daysPattern);
};

}  // namespace foundation
