#pragma once
// Date-times and spans in ticks of 100 ns. A date-time counts from 0001-01-01 00:00 on the wall clock of its kind;
// comparisons and differences ignore the kind. Arithmetic saturates at the ends of the calendar (years 1 to 9999).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Rounded to whole milliseconds.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components, each with the sign of the span.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
  double TotalDays() const { return In(TicksPerDay); }
  double TotalHours() const { return In(TicksPerHour); }
  double TotalMinutes() const { return In(TicksPerMinute); }
  double TotalSeconds() const { return In(TicksPerSecond); }
  double TotalMilliseconds() const { return In(TicksPerMillisecond); }

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  TimeSpan operator-() const { return TimeSpan(-ticks_); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  double In(int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  static constexpr int64_t UnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;
  static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // From the engine's device clock.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  // Sunday is 0.
  int DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // The day is cut to the length of the new month.
  DateTime AddMonths(int months) const;

  // An unspecified kind is taken to be the opposite of the one asked for.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Patterns: yyyy yy MM M dd d HH H hh h mm m ss s f... tt zzz K, 'literal' and \x; all else stands for itself.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  // A text without a zone gets `kind`. One with a zone is converted: to local time for Local, else to UTC.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern,
                                               DateTimeKind kind = DateTimeKind::Unspecified);

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace foundation
