/*
 * Moves the device clock around an activity's start and asks the schedule whether it is open,
 * which period it is in and how many seconds remain. The time zone is pinned because the row's
 * start time is text read as local time.
 */
#include "data/config/activity_schedule.h"

#include <gtest/gtest.h>

#include "support/headless_engine.h"
#include "support/log_capture.h"
#include "support/time_zone.h"

namespace {

using namespace data;
using foundation::DateTime;

constexpr int kDay = 86400;
constexpr int64_t kStartUtc = 1'704'047'400;  // 2024-01-01 00:00 in Kolkata

class Schedule : public testing::Test {
 protected:
  static ActivityInfo Row(int id, int toggle = 1) { return {id, toggle, "", 10, "20240101000000", kDay, 2 * kDay, ""}; }
  DateTime After(double seconds) {
    game->SetDeviceClock(std::make_shared<engine::ManualDeviceClock>(kStartUtc * 1000 + std::llround(seconds * 1000)));
    return DateTime::Now();
  }

  // Declared before the engine, so the zone is in place when the engine starts and is restored
  // only after it is gone.
  testing_support::ScopedTimeZone zone{"Asia/Kolkata"};
  testing_support::HeadlessEngine game;
};

TEST_F(Schedule, BoundariesFollowTheLocalClockToTheSecond) {
  // 5000 periods of 3 days are 1,296,000,000 seconds, where neighbouring floats lie 128 apart, so
  // the one-second steps below need wider arithmetic.
  constexpr int64_t kFarPeriod = 5000;  // beyond what a float can tell apart
  // A period is 3 days, of which 2 are open. At 3.25 days, period 1 is 0.25 days old and 1.75 days
  // remain. Half seconds round to the even number: 172798.5 gives 172798, while 172799.5 gives
  // 172800. At exactly 2 days only the league is still open, with 0 left.
  const struct {
    double elapsed;
    bool goldOpen, leagueOpen;
    int64_t number, remaining;
  } kCases[] = {
      {-1, false, false, 0, 0},
      {-0.1, false, false, 0, 0},
      {0, true, true, 0, 2 * kDay},
      {0.5, true, true, 0, 2 * kDay},
      {1.5, true, true, 0, 2 * kDay - 2},
      {1.5 * kDay, true, true, 0, kDay / 2},
      {2 * kDay - 1, true, true, 0, 1},
      {2 * kDay, false, true, 0, 0},
      {2 * kDay + 1, false, false, 0, 0},
      {3.25 * kDay, true, true, 1, 7 * kDay / 4},
      {kFarPeriod * 3 * kDay - 1, false, false, kFarPeriod - 1, 0},
      {kFarPeriod * 3 * kDay, true, true, kFarPeriod, 2 * kDay},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.elapsed);
    const DateTime now = After(c.elapsed);
    const ActivitySchedule league(Row(ActivityInfo::kStarLeague));
    EXPECT_EQ(ActivitySchedule(Row(ActivityInfo::kGoldBlocks)).IsOpen(now, 10), c.goldOpen);
    EXPECT_EQ(league.IsOpen(now, 10), c.leagueOpen);
    EXPECT_EQ(league.At(now).number, c.number);
    EXPECT_EQ(league.At(now).remainingSeconds, c.remaining);
  }
}

TEST_F(Schedule, SwitchesAndTheUnlockLevelCloseAnActivity) {
  const DateTime now = After(60);
  EXPECT_FALSE(ActivitySchedule(Row(ActivityInfo::kGoldBlocks)).IsOpen(now, 9));
  EXPECT_FALSE(ActivitySchedule(Row(ActivityInfo::kGoldBlocks, 0)).IsOpen(now, 10));
  EXPECT_FALSE(ActivitySchedule(Row(ActivityInfo::kStarLeague, 2)).IsOpen(now, 10));
  // This activity opens even with its toggle at 0; the last argument of IsOpen can close it
  // instead.
  EXPECT_TRUE(ActivitySchedule(Row(ActivityInfo::kRoadToRiches, 0)).IsOpen(now, 10));
  EXPECT_FALSE(ActivitySchedule(Row(ActivityInfo::kRoadToRiches)).IsOpen(now, 10, false));

  testing_support::LogCapture log;
  ActivityInfo noPeriod = Row(ActivityInfo::kStarLeague);
  // With both lengths zero there is no period to divide by, so the activity stays closed and the
  // row's key is logged.
  noPeriod.CoolTime = noPeriod.ContinuedTime = 0;
  EXPECT_FALSE(ActivitySchedule(noPeriod).IsOpen(now, 10));
  EXPECT_TRUE(log.Contains("key:2 Config:ActivityInfo"));
}

}  // namespace
