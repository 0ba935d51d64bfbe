/*
 * Converts between ticks and calendar fields by way of std::chrono days, and between UTC and local
 * time by way of the engine's device clock. Chrono counts days from 1970 and ticks start at year
 * 1, so kEpochDay is added or taken away at each crossing.
 */
#include "foundation/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/engine.h"

namespace foundation {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kEpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

chrono::year_month_day CalendarDate(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - kEpochDay));
}

int64_t TicksOf(int year, int month, int day, int64_t secondOfDay) {
  // Year and month are clamped, but the day is only counted on from the first, so January 32
  // becomes February 1.
  const chrono::sys_days first = chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
  const int64_t days = first.time_since_epoch().count() + kEpochDay + day - 1;
  return days * TimeSpan::TicksPerDay + secondOfDay * TimeSpan::TicksPerSecond;
}

int64_t EpochSecond(int64_t ticks) { return ticks / TimeSpan::TicksPerSecond - kEpochDay * 86400; }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLimit = DateTime::MaxTicks / TicksPerSecond + 1;
  // NaN would pass through std::clamp, so it becomes an empty span. The limit is the length of the
  // whole calendar: enough to push a date past either end, yet small enough for the ticks to fit
  // in int64_t.
  if (std::isnan(seconds)) return TimeSpan();
  return TimeSpan(std::llround(std::clamp(seconds, -kLimit, kLimit) * 1000) * TicksPerMillisecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour * int64_t{3600} + minute * int64_t{60} + second), kind) {}

DateTime DateTime::UtcNow() {
  const int64_t millis = engine::Engine::Current().Clock().UtcMillis();
  return DateTime(UnixEpochTicks + millis * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::DaysInMonth(int year, int month) {
  // The month must be 1 to 12; otherwise chrono leaves the day unspecified.
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
// Day 0 is a Monday, hence the 1 added; 1970-01-01 is day 719162 and gives 4, Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

DateTime DateTime::AddMonths(int months) const {
  // January 31, 2024 plus one month gives index 24289, which is month 2 of 2024, and the day drops
  // to 29. The clamp keeps the index between January of year 1 and December of 9999.
  const auto index = std::clamp<int64_t>(Year() * int64_t{12} + Month() - 1 + months, 12, 9999 * 12 + 11);
  const int year = static_cast<int>(index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t offset = engine::DeviceClock::UtcOffsetAt(EpochSecond(ticks_));
  return DateTime(ticks_ + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  const int64_t wall = EpochSecond(ticks_);
  const int64_t utc = engine::DeviceClock::FromLocal(engine::DeviceClock::ToUtc(wall));
  // The shift is added to the full ticks because EpochSecond dropped the fraction of a second.
  return DateTime(ticks_ + (utc - wall) * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

}  // namespace foundation
