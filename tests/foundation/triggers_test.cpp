/*
 * Checks three trigger helpers: counters that fire on reaching zero, a queue run one callback at a
 * time, and a game timer that leaves out pauses.
 */
#include "clock_fixture.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/triggers/counter_mgr.h"
#include "foundation/triggers/game_time_trigger.h"
#include "foundation/triggers/linear_trigger.h"

namespace foundation {
namespace {

using Triggers = ClockFixture;

TEST_F(Triggers, ACounterCompletesOnlyOnTheStepFromOneToZero) {
  int calls = 0;
  EXPECT_EQ(CounterMgr::Create(nullptr), "1");
  EXPECT_EQ(CounterMgr::Create([&] { ++calls; }, "", true), "2");
  // Without a name the latest counter is meant, so this takes 2 from zero to -1, which does not
  // complete it.
  CounterMgr::Del();
  EXPECT_EQ(CounterMgr::Count("2"), -1);
  for (int i = 0; i < 3; ++i) CounterMgr::Add();
  // An empty name resets nothing: the count stays 2, and the next two steps bring it to zero.
  CounterMgr::Init("");
  CounterMgr::Del();
  EXPECT_FALSE(CounterMgr::Finish());
  EXPECT_EQ(calls, 0);
  CounterMgr::Del();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(CounterMgr::Finish()) << "it was removed";
}

TEST_F(Triggers, ACounterMayBeCreatedAnewByItsOwnCallback) {
  int calls = 0;
  // The finished counter must be gone before its callback runs, or its removal would take the new
  // one of the same name.
  CounterMgr::Create([&] { CounterMgr::Create([&] { ++calls; }, "load", false); }, "load", true);
  CounterMgr::Add("load");
  CounterMgr::Del("load");
  EXPECT_TRUE(CounterMgr::Finish("load"));
  EXPECT_TRUE(CounterMgr::Finish("load"));
  EXPECT_EQ(calls, 2);
}

TEST_F(Triggers, AChainRunsOneCallbackPerStep) {
  std::string order;
  LinearTrigger::Create();
  LinearTrigger::Push([&] {
    // Clears the queue from within a running callback, which must still be able to finish and add
    // its mark.
    LinearTrigger::Clear();
    order += 'b';
  });
  LinearTrigger::Push([&] { order += 'x'; });
  LinearTrigger::Prepend([&] { order += 'a'; });
  LinearTrigger::Next();
  EXPECT_EQ(order, "a");
  LinearTrigger::Next();
  LinearTrigger::Next();
  EXPECT_EQ(order, "ab");
}

TEST_F(Triggers, GameTimeCountsWholeIntervalsOutsidePauses) {
  GameTimeTrigger::I().Create();
  clock->Advance(70'000);
  DispatcherMgr::Emit("GamePause", true, "Pause");
  clock->Advance(30'000);
  DispatcherMgr::Emit("GamePause", false, "Pause");
  clock->Advance(5'000);
  // Of the 105 seconds passed, 30 were paused. GetTime gives 70 of the remaining 75, EndTime all
  // of them, and a later call repeats that result.
  EXPECT_EQ(GameTimeTrigger::I().GetTime(), 70);
  EXPECT_EQ(GameTimeTrigger::I().EndTime(), 75);
  clock->Advance(5'000);
  EXPECT_EQ(GameTimeTrigger::I().EndTime("1"), 75);
}

}  // namespace
}  // namespace foundation
