#include "activities/common/activity_clock.h"

#include <cmath>

#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"

namespace activities {

foundation::DateTime ActivityClock::LocalNow() {
  const foundation::TimeManager& time = foundation::TimeManager::Instance();
  if (!time.IsServerTimeSynced()) return foundation::DateTime::Now();
  const auto seconds = static_cast<int64_t>(std::floor(time.ServerTimeUTC()));
  const foundation::DateTime utc(foundation::TimeUtils::ZeroUTC.Ticks() + seconds * foundation::TimeSpan::TicksPerSecond,
                                 foundation::DateTimeKind::Utc);
  return utc.ToLocalTime();
}

}  // namespace activities
