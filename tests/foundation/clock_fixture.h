#pragma once
// A headless engine whose device clock is moved by hand, in a zone 5:30 ahead of UTC.
#include <gtest/gtest.h>

#include "foundation/time/time_utils.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"
#include "support/time_zone.h"

namespace foundation {

// Rules written out, so that no zone database is needed.
inline constexpr const char* kKolkata = "IST-5:30";
inline constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

class ClockFixture : public testing::Test {
 protected:
  ClockFixture() {
    SetUtc({2024, 3, 9, 20, 0, 0});
    engine->SetDeviceClock(clock);
  }
  void SetUtc(DateTime time) { clock->Set(TimeUtils::TotalSeconds(time) * 1000); }
  void Restart() {
    engine.Restart();
    engine->SetDeviceClock(clock);
  }

  testing_support::ScopedTimeZone zone{kKolkata};
  std::shared_ptr<engine::ManualDeviceClock> clock = std::make_shared<engine::ManualDeviceClock>();
  testing_support::HeadlessEngine engine;
  testing_support::LogCapture log;
};

}  // namespace foundation
