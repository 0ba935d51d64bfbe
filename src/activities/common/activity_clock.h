#pragma once
// "Now" for every timed activity: the synced server time on the device's wall clock, else the device's own local
// time. The device's clock setting moves no season once the server has answered.
#include "foundation/time/date_time.h"

namespace activities {

class ActivityClock {
 public:
  static foundation::DateTime LocalNow();
};

}  // namespace activities
