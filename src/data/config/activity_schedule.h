#pragma once
// Where a periodic activity stands at one moment of the device's local clock.
#include <cstdint>

#include "data/config/activity_info_config.h"
#include "foundation/time/date_time.h"

namespace data {

struct ActivityPeriod {
  bool started = false;  // the first period has begun; the other members are 0 until then
  bool inOpenPart = false;
  int64_t number = 0;
  int64_t secondsInto = 0;
  int64_t remainingSeconds = 0;  // of the open part
};

class ActivitySchedule {
 public:
  // A row whose period is not positive is logged and never opens.
  explicit ActivitySchedule(const ActivityInfo& row);

  foundation::DateTime Start() const { return start_; }
  int64_t PeriodSeconds() const { return int64_t{row_.CoolTime} + row_.ContinuedTime; }
  ActivityPeriod At(foundation::DateTime now) const;
  // `constantSwitch` is the on/off switch of the activity's own constant file, where it has one. The road to
  // riches and the endless treasure obey it alone; the others obey the row's Toggle too.
  bool IsOpen(foundation::DateTime now, int maxPassedLevel, bool constantSwitch = true) const;

 private:
  ActivityInfo row_;
  foundation::DateTime start_;
};

}  // namespace data
