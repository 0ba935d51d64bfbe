/*
 * Chooses between the synced server time and the device's clock, and keeps the last server time in
 * storage. Each reading checks the sync state anew, so the source can change between two calls
 * once the server answers.
 */
#include "activities/common/activity_clock.h"

#include <cmath>

#include "data/store/storage_mgr.h"
#include "foundation/http/service_settings.h"
#include "foundation/text/parse.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"

namespace activities {
namespace {

constexpr const char* kLastKnownKey = "ActivityClock.LastServerUtc";

}  // namespace

int64_t ActivityClock::UtcSeconds() {
  const foundation::TimeManager& time = foundation::TimeManager::Instance();
  if (!time.IsServerTimeSynced()) return foundation::TimeUtils::TotalSeconds(foundation::DateTime::UtcNow());
  // Drops the started second: 12.9 gives 12.
  return static_cast<int64_t>(std::floor(time.ServerTimeUTC()));
}

foundation::DateTime ActivityClock::LocalNow() {
  const foundation::TimeManager& time = foundation::TimeManager::Instance();
  if (!time.IsServerTimeSynced()) return foundation::DateTime::Now();
  // Rebuilds a UTC date from the epoch seconds; the conversion below then applies the device's
  // time zone.
  const foundation::DateTime utc(
      foundation::TimeUtils::ZeroUTC.Ticks() + UtcSeconds() * foundation::TimeSpan::TicksPerSecond,
      foundation::DateTimeKind::Utc);
  return utc.ToLocalTime();
}

bool ActivityClock::IsPending() {
  const foundation::TimeManager& time = foundation::TimeManager::Instance();
  return !time.IsServerTimeSynced() && !time.HasServerTimeFailed() && !foundation::ServiceSettings::Url().empty();
}

int64_t ActivityClock::LastKnownUtcSeconds() {
  const std::string stored = data::StorageMgr::GetString(kLastKnownKey);
  if (stored.empty()) return 0;
  const std::optional<int64_t> seconds = foundation::TryParseLong(stored);
  // Unreadable text is reported and counts as 0, so the next synced time can replace it.
  if (!seconds) data::StorageMgr::ReportUnreadable(kLastKnownKey);
  return seconds.value_or(0);
}

void ActivityClock::RememberServerTime() {
  if (!foundation::TimeManager::Instance().IsServerTimeSynced()) return;
  // The service's clock only moves forward.
  const int64_t now = UtcSeconds();
  // With 120 stored, a reading of 100 changes nothing and 130 is written.
  if (now > LastKnownUtcSeconds()) data::StorageMgr::SetString(kLastKnownKey, std::to_string(now));
}

}  // namespace activities
