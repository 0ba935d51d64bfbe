/*
 * Places a moment on the repeating cycle of an activity row: an open part of ContinuedTime
 * seconds, then a pause of CoolTime seconds, counted from StartTime. At divides the elapsed whole
 * seconds by the period, and IsOpen adds the switch, toggle and level conditions.
 */
#include "data/config/activity_schedule.h"

#include "foundation/time/time_utils.h"

namespace data {
namespace {

using foundation::DateTime;
using foundation::TimeSpan;

// To the nearest second, ties to even.
int64_t WholeSeconds(TimeSpan span) {
  const int64_t seconds = span.Ticks() / TimeSpan::TicksPerSecond;
  const int64_t twiceRest = span.Ticks() % TimeSpan::TicksPerSecond * 2;
  const bool up = twiceRest > TimeSpan::TicksPerSecond || (twiceRest == TimeSpan::TicksPerSecond && seconds % 2 != 0);
  return seconds + (up ? 1 : 0);
}

}  // namespace

ActivitySchedule::ActivitySchedule(const ActivityInfo& row)
    : row_(row), start_(foundation::TimeUtils::ParseFull(row.StartTime, true)) {
  if (PeriodSeconds() <= 0)
    ConfigBase::LogError("CoolTime + ContinuedTime is not positive, key:" + std::to_string(row.Id) +
                         " Config:ActivityInfo");
}

ActivityPeriod ActivitySchedule::At(DateTime now) const {
  // Returning here also keeps the division and remainder below from meeting a zero period.
  if (now < start_ || PeriodSeconds() <= 0) return {};
  const int64_t elapsed = WholeSeconds(now - start_);
  // With ContinuedTime 60, CoolTime 40 and 250 seconds elapsed, number is 2, into is 50 and 10
  // seconds remain. At 60 the gold blocks are closed, the others still open with 0 remaining.
  const int64_t into = elapsed % PeriodSeconds();
  // The gold blocks close a second earlier than the others.
  const bool open = row_.Id == ActivityInfo::kGoldBlocks ? into < row_.ContinuedTime : into <= row_.ContinuedTime;
  return {.started = true,
          .inOpenPart = open,
          .number = elapsed / PeriodSeconds(),
          .secondsInto = into,
          .remainingSeconds = open ? row_.ContinuedTime - into : 0};
}

bool ActivitySchedule::IsOpen(DateTime now, int maxPassedLevel, bool constantSwitch) const {
  const bool readsToggle = row_.Id == ActivityInfo::kGoldBlocks || row_.Id == ActivityInfo::kStarLeague;
  return constantSwitch && (!readsToggle || row_.Toggle == 1) && maxPassedLevel >= row_.UnlockLevel &&
         At(now).inOpenPart;
}

}  // namespace data
