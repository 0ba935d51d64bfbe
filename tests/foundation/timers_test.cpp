/*
 * Checks GTimer, which runs callbacks on game time, and GTimeCycle, which stores daily flags and
 * long timers. Callbacks append a mark to one string, so a single comparison shows both how often
 * and in what order they ran. FixedRunTime replaces the device's run time, while the fixture's
 * clock drives the calendar.
 */
#include "clock_fixture.h"
#include "engine/kv_store.h"
#include "foundation/ports/device_time_port.h"
#include "foundation/timers/g_time_cycle.h"
#include "foundation/timers/g_timer.h"

namespace foundation {
namespace {

struct FixedRunTime : DeviceTimePort {
  explicit FixedRunTime(int seconds) : seconds(seconds) {}
  // Widened before the multiplication, so that large counts of seconds do not overflow an int.
  int64_t GetElapsedRealtime() const override { return seconds * int64_t{1000}; }
  int seconds;
};

class Timers : public ClockFixture {
 protected:
  static void SetRunTime(int seconds) { engine::Provide<DeviceTimePort>(std::make_unique<FixedRunTime>(seconds)); }
  GTimer::tickAction Note(char mark) {
    return [this, mark] { order += mark; };
  }

  std::string order;
};

TEST_F(Timers, TicksRunTheirCountOnScaledTimeWithoutCarryingOvershoot) {
  GTimer::ins().addTick(Note('t'), 0.5f, 3);
  GTimer::ins().addTick(Note('x'), 0, 3);
  GTimer::ins().addDelay(Note('d'), 1.1f);
  GTimer::ins().addUpdate(Note('.'));
  engine->SetTimeScale(0);
  engine->Step(5);
  engine->SetTimeScale(1);
  engine.Frames(8, 0.3);
  // The first dot is the frozen step. At 0.3 seconds a frame the ticks fall at 0.6, 1.2 and 1.8,
  // each interval starting anew from the last run; the delay of 1.1 comes due at 1.2, before that
  // frame's tick. The tick with a zero interval never runs.
  EXPECT_EQ(order, "...t..dt..t..");
}

TEST_F(Timers, AKnownCallbackIsRenewedAndARemovedOneMissesItsTurn) {
  const auto renewed = Note('r'), removed = Note('x');
  // Comes due in the same step as the callback it removes, which must then be skipped.
  GTimer::ins().addDelay([&] { GTimer::ins().removeDelay(removed); }, 1);
  GTimer::ins().addDelay(removed, 1);
  GTimer::ins().addDelay(renewed, 1);
  // Adding the same callback again replaces its delay, so it runs once, after 3 seconds instead of
  // 1.
  GTimer::ins().addDelay(renewed, 3);
  engine->Step(2);
  EXPECT_EQ(order, "");
  engine.Frames(2, 2);
  EXPECT_EQ(order, "r");
}

TEST_F(Timers, CallbacksOfDestroyedObjectsAreDroppedUnlessForced) {
  engine::SceneObject* object = engine->CreateObject("object");
  const GTimer::tickAction owned(object, [this] { order += 'o'; });
  GTimer::ins().addDelay(owned, 1);
  GTimer::ins().addDelayForceExecute(owned, 1);
  GTimer::ins().addTick(Note('c'), 1, GTimer::kEndless, object);
  // Of the three callbacks tied to this object, the forced one alone still runs.
  engine->DestroyImmediate(object);
  engine.Frames(2, 2);
  EXPECT_EQ(order, "o");
  EXPECT_EQ(log.Count("willExecuteTick"), 1);
}

TEST_F(Timers, ReportsTheTimeSpentInTheBackground) {
  int away = 0;
  GTimer::ins().onPauseResume = [&](int seconds) { away += seconds; };
  SetRunTime(100);
  // A resume with no pause before it must add nothing.
  engine->SendAppPause(false);
  engine->SendAppPause(true);
  SetRunTime(145);
  engine->SendAppPause(false);
  EXPECT_EQ(away, 45);
}

TEST_F(Timers, DailyFlagsSurviveARestartAndResetAtLocalMidnight) {
  // This is 23:59:50 in the fixture's zone, ten seconds before midnight.
  SetUtc({2024, 3, 9, 18, 29, 50});
  EXPECT_TRUE(GTimeCycle::ins().getEverydayState("gift"));
  GTimeCycle::ins().setEverydayState("gift");
  GTimeCycle::ins().setOnceState("gift", false);
  Restart();
  // Fetched after Restart, since the new run has its own instance.
  GTimeCycle& cycle = GTimeCycle::ins();
  cycle.onNewDay = [&] { order += 'n'; };
  EXPECT_FALSE(cycle.getEverydayState("gift"));
  EXPECT_EQ(cycle.secondsToNextDay, 10);
  clock->Advance(11'000);
  engine.Frames(3, 1);
  EXPECT_EQ(order, "n");
  EXPECT_EQ(cycle.secondsToNextDay, 86399);
  EXPECT_TRUE(cycle.getEverydayState("gift"));
  EXPECT_FALSE(cycle.getOnceState("gift"));
}

TEST_F(Timers, StoredTimersCountDeviceRunSeconds) {
  SetRunTime(1000);
  GTimeCycle& cycle = GTimeCycle::ins();
  cycle.setTimer("once", 100);
  // Returns 1000 + 50, yet the timer already running keeps its 100 seconds.
  EXPECT_EQ(cycle.setTimer("once", 50), 1050);
  EXPECT_EQ(cycle.getTimer("once"), 100);
  EXPECT_EQ(cycle.getTimer("once", 30), 30);
  cycle.setTimerEnergy("energy", 600);
  // At 2300, 1300 seconds have passed: two rounds of 600, with 500 left of the third. That read
  // moves the start to 2200, so at 2800 one more round is reported, not three.
  for (const auto [now, left, rounds] : {std::array{1300, 300, 0}, {2300, 500, 2}, {2800, 600, 1}}) {
    SetRunTime(now);
    // Starts at -1 so that a reported 0 is known to have been written.
    int round = -1;
    EXPECT_EQ(cycle.getTimerEnergy("energy", round), left);
    EXPECT_EQ(round, rounds);
  }
  EXPECT_EQ(cycle.getTimer("once"), 0);
  EXPECT_EQ(GTimeCycle::GetFormatTime(59), "00:59");
  EXPECT_EQ(GTimeCycle::GetFormatTime(5, true), "00:00:05");
}

TEST_F(Timers, AnUnreadableRecordIsReportedAndKeptAside) {
  engine->Store().SetString(GTimeCycle::KEY, R"({"stateOnce":7})");
  EXPECT_TRUE(GTimeCycle::ins().getOnceState("gift"));
  EXPECT_TRUE(log.Contains(GTimeCycle::KEY));
  EXPECT_EQ(engine->Store().GetString("KEY_GTimeCycle.corrupt"), R"({"stateOnce":7})");
}

}  // namespace
}  // namespace foundation
