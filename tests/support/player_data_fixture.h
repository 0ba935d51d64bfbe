#pragma once
// A headless engine with the player's records, a hand-driven clock and a captured log.
#include <gtest/gtest.h>

#include <memory>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/store/assemble_db.h"
#include "engine/kv_store.h"
#include "foundation/time/time_utils.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"
#include "support/time_zone.h"

namespace testing_support {

class PlayerDataTest : public ::testing::Test {
 protected:
  PlayerDataTest() {
    SetUtc({2024, 3, 5, 10});
    app->SetDeviceClock(clock);
  }

  void Restart(uint32_t seed = 1) {
    app.Restart(seed);
    app->SetDeviceClock(clock);
  }
  void SetUtc(foundation::DateTime time) { clock->Set(foundation::TimeUtils::TotalSeconds(time) * 1000); }
  // Reads the record again from the store, from its first values, as the next start does.
  static void ReadAsAtStart(data::Record& record) {
    record.Ass()->InitData();
    record.Ass()->ReadLocalData();
  }
  engine::KeyValueStore& Store() { return app->Store(); }

  // Five and a half hours ahead of UTC.
  ScopedTimeZone zone{"Asia/Kolkata"};
  std::shared_ptr<engine::ManualDeviceClock> clock = std::make_shared<engine::ManualDeviceClock>();
  HeadlessEngine app;
  LogCapture log;
};

}  // namespace testing_support
