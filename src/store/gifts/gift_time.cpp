/*
 * Turns clock times and stored time texts into seconds or day numbers. NowText writes the text
 * that ReadStoredTime parses, and the other readers go through it, so a bad text is handled in one
 * place.
 */
#include "store/gifts/gift_time.h"

#include "engine/log.h"
#include "foundation/time/time_utils.h"

namespace store {

using foundation::DateTime;
using foundation::TimeUtils;

int64_t LocalNowSeconds() { return TimeUtils::TotalSeconds(DateTime::Now()); }
int64_t UtcNowSeconds() { return TimeUtils::TotalSeconds(DateTime::UtcNow()); }

int64_t LocalDayNumber(int64_t localSeconds) {
  return TimeUtils::TotalDays(TimeUtils::GetDateTimeBySeconds(localSeconds));
}

int64_t LocalDayOfUtc(int64_t utcSeconds) {
  // Converts to local time before counting, so the day turns at local midnight: at UTC+2, second
  // 82800 is 23:00 on day 0 in UTC but 01:00 on day 1 here.
  return TimeUtils::TotalDays((TimeUtils::ZeroUTC + foundation::TimeSpan::FromSeconds(static_cast<double>(utcSeconds)))
                                  .ToLocalTime());
}

DateTime ReadStoredTime(const std::string& text, std::string_view key, std::string_view record) {
  if (const auto time = DateTime::TryParseExact(text, TimeUtils::TimeFormatFull, foundation::DateTimeKind::Local))
    return *time;
  engine::Log::Error(std::string(record) + "." + std::string(key) + ": stored time \"" + text +
                     "\" does not parse; read as now");
  // Read as now, a bad time makes a wait start afresh instead of counting as long over. The stored
  // text itself is not changed.
  return DateTime::Now();
}

int64_t ReadStoredSeconds(const std::string& text, std::string_view key) {
  return TimeUtils::TotalSeconds(ReadStoredTime(text, key));
}

int64_t ReadStoredUtcSeconds(const std::string& text, std::string_view key, std::string_view record) {
  return TimeUtils::TotalSeconds(ReadStoredTime(text, key, record).ToUniversalTime());
}

std::string NowText() { return TimeUtils::ToStringFull(DateTime::Now()); }

}  // namespace store
