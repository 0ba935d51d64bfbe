#include "activities/common/activity_clock.h"

#include <cmath>

#include "foundation/http/service_settings.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"

namespace activities {

int64_t ActivityClock::UtcSeconds() {
  const foundation::TimeManager& time = foundation::TimeManager::Instance();
  if (!time.IsServerTimeSynced()) return foundation::TimeUtils::TotalSeconds(foundation::DateTime::UtcNow());
  return static_cast<int64_t>(std::floor(time.ServerTimeUTC()));
}

foundation::DateTime ActivityClock::LocalNow() {
  const foundation::TimeManager& time = foundation::TimeManager::Instance();
  if (!time.IsServerTimeSynced()) return foundation::DateTime::Now();
  const foundation::DateTime utc(
      foundation::TimeUtils::ZeroUTC.Ticks() + UtcSeconds() * foundation::TimeSpan::TicksPerSecond,
      foundation::DateTimeKind::Utc);
  return utc.ToLocalTime();
}

bool ActivityClock::IsPending() {
  const foundation::TimeManager& time = foundation::TimeManager::Instance();
  return !time.IsServerTimeSynced() && !time.HasServerTimeFailed() && !foundation::ServiceSettings::Url().empty();
}

}  // namespace activities
