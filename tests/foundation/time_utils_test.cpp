/*
 * Checks conversions between calendar dates, texts and counts of seconds, under a clock and time
 * zone set by the test. Two counts must be kept apart: TimeUtils counts the wall clock as it
 * reads, whereas Util::Helper gives true Unix time. The last tests cover calendar arithmetic and
 * countdown texts, which need no clock.
 */
#include "clock_fixture.h"
#include "foundation/helpers/helper.h"

namespace foundation {
namespace {

using testing_support::ScopedTimeZone;
using TimeConversions = ClockFixture;

TEST_F(TimeConversions, LocalSecondsCountTheWallClockInEveryZone) {
  // The rows sit on zone edges. In New York 06:59:59 UTC is 01:59:59, and one second later the
  // wall clock reads 03:00:00 because the offset changes from -5 to -4 hours.
  const struct {
    const char* zone;
    DateTime utc;
    const char* local;
    int offset;
  } cases[] = {
      {kKolkata, {2024, 2, 28, 18, 45, 0}, "20240229001500", 19800},
      {kNewYork, {2024, 3, 10, 6, 59, 59}, "20240310015959", -5 * 3600},
      {kNewYork, {2024, 3, 10, 7, 0, 0}, "20240310030000", -4 * 3600},
      {kNewYork, {2024, 11, 3, 7, 0, 0}, "20241103020000", -5 * 3600},
      {kNewYork, {2025, 1, 1, 2, 0, 0}, "20241231210000", -5 * 3600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.local);
    const ScopedTimeZone inZone(c.zone);
    SetUtc(c.utc);
    const int64_t unixSeconds = clock->UtcSeconds();
    const DateTime now = DateTime::Now();
    EXPECT_EQ(TimeUtils::ToStringFull(now), c.local);
    EXPECT_EQ(TimeUtils::TotalSeconds(DateTime::UtcNow()), unixSeconds);
    // For the first row this is the Unix time plus 19800, as local time is 5:30 ahead.
    EXPECT_EQ(TimeUtils::TotalSeconds(now), unixSeconds + c.offset);
    EXPECT_EQ(TimeUtils::TotalDays(now), (unixSeconds + c.offset) / 86400);
    EXPECT_EQ(TimeUtils::GetDateTimeBySeconds(unixSeconds + c.offset), now);
    // With true the text is taken as local time and converts back to UTC; with false its digits
    // are counted as they stand.
    EXPECT_EQ(TimeUtils::ParseFull(c.local, true).ToUniversalTime(), c.utc);
    EXPECT_EQ(TimeUtils::TotalSeconds(TimeUtils::ParseFull(c.local, false)), unixSeconds + c.offset);
    EXPECT_EQ(Util::Helper::DateTimeToTimeStamp(now), unixSeconds);
    EXPECT_EQ(Util::Helper::TimeStampToDateTime(unixSeconds), now);
  }
}

TEST_F(TimeConversions, TotalsStartAtTheEpochAndTruncateTowardZero) {
  EXPECT_EQ(TimeUtils::TotalSeconds(DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Local)), 86400);
  EXPECT_EQ(TimeUtils::TotalSeconds(DateTime(2001, 9, 9, 1, 46, 40)), 1'000'000'000);
  // Truncation drops the half second toward zero, so -1.5 gives -1 and not -2.
  EXPECT_EQ(TimeUtils::TotalSeconds(TimeUtils::ZeroUTC.AddSeconds(-1.5)), -1);
  EXPECT_EQ(TimeUtils::TotalDays(TimeUtils::ZeroUTC.AddHours(-23)), 0);
  // A count beyond the calendar is held at its last year.
  EXPECT_EQ(TimeUtils::GetDateTimeBySeconds(INT64_MAX).Year(), 9999);
}

TEST_F(TimeConversions, ATextWithAZoneIsConverted) {
  const char* pattern = "yyyy-MM-dd'T'HH:mmzzz";
  EXPECT_EQ(TimeUtils::GetDateTimeByString("2024-01-01T10:00-02:00", pattern, false), DateTime(2024, 1, 1, 12));
  // 10:00 UTC becomes 15:30 in the fixture's zone, 5:30 ahead.
  EXPECT_EQ(TimeUtils::GetDateTimeByString("2024-01-01T10:00Z", pattern, true).ToString(pattern),
            "2024-01-01T15:30+05:30");
}

TEST_F(TimeConversions, AMalformedTextIsLoggedAndGivesTheLocalTime) {
  int failures = 0;
  // Wrong lengths, 29 February of a common year, month 13, hour 24, a sign among the digits and
  // year 0 must each log exactly one error.
  for (const char* text : {"", "2024010112000", "202401011200000", "20230229120000", "20241301120000", "20240101240000",
                           "2024-101120000", "00000101120000"}) {
    EXPECT_EQ(TimeUtils::ParseFull(text, false), DateTime::Now()) << text;
    EXPECT_EQ(log.Count("时间配置错误"), ++failures);
  }
}

TEST(Calendar, KnowsWeekdaysLeapYearsAndMonthEnds) {
  EXPECT_EQ(DateTime(2024, 3, 10).DayOfWeek(), 0);
  EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
  // November has 30 days, so the 31st is pulled back to the month's end.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
}

TEST(CountdownTexts, SwitchToDaysFromOneWholeDay) {
  EXPECT_EQ(TimeUtils::GetTimeStringBySeconds(3723, "{0}d {1}h"), "01:02:03");
  // The fraction is cut, not rounded, or this would tip over into a whole day.
  EXPECT_EQ(TimeUtils::GetTimeStringBySeconds(86399.9f, "{0}d {1}h"), "23:59:59");
  EXPECT_EQ(TimeUtils::GetTimeStringBySeconds(90000, "{0}d {1}h"), "1d 1h");
  EXPECT_EQ(TimeUtils::GetTimeStringBySeconds(-0.5f, "{0}d {1}h"), "00:00:00");
}

TEST(CountdownTexts, FormatTimerDropsOnlyEmptyHours) {
  EXPECT_EQ(Util::Helper::FormatTimer(125, "hh:mm:ss", false), "00:02:05");
  EXPECT_EQ(Util::Helper::FormatTimer(125, "hh:mm:ss", true), "02:05");
  // Hours do not wrap at 24: 90000 seconds are 25 hours.
  EXPECT_EQ(Util::Helper::FormatTimer(90000, "hh:mm:ss", true), "25:00:00");
}

}  // namespace
}  // namespace foundation
