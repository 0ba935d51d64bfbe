#pragma once
// "Now" for every timed activity: the synced server time on the device's wall clock, else the device's own local
// time. The device's clock setting moves no season once the server has answered.
#include <cstdint>

#include "foundation/time/date_time.h"

namespace activities {

class ActivityClock {
 public:
  static foundation::DateTime LocalNow();
  // UTC epoch seconds, truncated, from the same source.
  static int64_t UtcSeconds();
  // A game service is set and its clock has neither answered nor failed yet. Until then the device's clock may be
  // far off: an activity starts no period, resets no progress and stores no period, and decides once the clock
  // answers or its request fails. Offline the device's clock decides at once.
  static bool IsPending();

  // The service's UTC seconds when they were last known, kept across runs (0 before the first answer): what an
  // entrance shows while the clock is pending, in place of a device clock that may be far off.
  static int64_t LastKnownUtcSeconds();
  // Keeps the service's time now as the last known one; nothing before it has answered.
  static void RememberServerTime();
};

}  // namespace activities
