/*
 * Tests how events reach their handlers: in what order, with which event objects, and what happens
 * when handlers change, throw or lose their target during or between dispatches. Handlers are
 * registered through two subscribers, whose Dispose removes what each has registered. Most tests
 * let the handlers write to order and compare the string.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/events/event_subscriber.h"
#include "support/headless_engine.h"

namespace foundation {
namespace {

struct Ping : EventBase<int, std::string> {
  int Depth() const { return Field1(); }
  const std::string& Text() const { return Field2(); }
};
struct LoudPing : Ping {};
struct Tick : EventBase<> {};

// Its two handlers add 1 and 100, so the total tells how often each of them ran.
struct Counter : engine::Component {
  void OnTick(const Tick&) { ++*calls; }
  void OnOtherTick() { *calls += 100; }
  int* calls = nullptr;
};

class EventBus : public testing::Test {
 protected:
  void Raise(int depth = 0) { EventDispatcher::DispatchEvent<Ping>(nullptr, depth, "hi"); }
  void Note(EventSubscriber& subscriber, char mark) {
    subscriber.Subscribe<Ping>([this, mark](const Ping&) { order += mark; });
  }

  testing_support::HeadlessEngine engine;
  EventSubscriber first, second;
  std::string order;
};

TEST_F(EventBus, RunsHandlersOfTheExactClassInRegistrationOrder) {
  Note(first, 'a');
  second.Subscribe<Ping>([&](const Ping& ping) { order += ping.Text(); });
  Note(first, 'b');
  // The two forms of dispatch reach the same handlers. LoudPing derives from Ping, but handlers of
  // Ping don't receive it.
  EventDispatcher::DispatchEvent(nullptr, Witness<Ping>::_, 0, "-");
  EventDispatcher::DispatchEvent<LoudPing>(nullptr, 0, "!");
  EXPECT_EQ(order, "a-b");
}

TEST_F(EventBus, ChangesDuringADispatchApplyToLaterTurnsOnly) {
  first.Subscribe<Ping>([&](const Ping&) {
    second.Dispose();
    first.Dispose();
    for (int i = 0; i < 9; ++i) Note(first, 'n');  // enough to move the list's storage
    // The handler has already ended its own subscription here and still uses its captures, so the
    // dispatch must keep it alive until it returns.
    order += 'a';
  });
  Note(second, 'x');
  Raise();
  EXPECT_EQ(order, "a");
  Raise();
  EXPECT_EQ(order, "annnnnnnnn");
}

TEST_F(EventBus, ANestedDispatchTakesASecondObjectAndBothAreReused) {
  std::vector<const Ping*> objects;
  first.Subscribe<Ping>([&](const Ping& ping) {
    objects.push_back(&ping);
    if (ping.Depth() == 0) Raise(1);
    // Read after the nested dispatch, so it also shows that the inner event didn't overwrite the
    // outer one. The inner handler finishes first, which gives "10" for each Raise.
    order += std::to_string(ping.Depth());
  });
  Raise();
  Raise();
  EXPECT_EQ(order, "1010");
  EXPECT_NE(objects[0], objects[1]);
  EXPECT_EQ(objects[2], objects[0]);
  EXPECT_EQ(objects[3], objects[1]);
}

TEST_F(EventBus, AThrowingHandlerStopsTheLaterOnesAndReachesTheRaiser) {
  first.Subscribe<Ping>([](const Ping&) { throw std::runtime_error("broken"); });
  Note(second, 'b');
  EXPECT_THROW(Raise(), std::runtime_error);
  EXPECT_EQ(order, "");
  first.Dispose();
  Raise();
  EXPECT_EQ(order, "b");
}

TEST_F(EventBus, HandlersAreToldApartByTargetAndMethod) {
  int calls = 0;
  Counter a, b;
  a.calls = b.calls = &calls;
  first.Subscribe<Tick>(&a, &Counter::OnTick);
  first.Subscribe<Tick>(&a, &Counter::OnTick);
  first.Subscribe<Tick>(&a, &Counter::OnOtherTick);
  EventDispatcher::Unregister<Tick>(&b, &Counter::OnTick);
  EventDispatcher::DispatchEvent<Tick>(nullptr);
  // Registering the same handler twice makes it run twice: 2 * 1 + 100. Unregistering it for b has
  // left a's handlers in place.
  EXPECT_EQ(std::exchange(calls, 0), 102);

  EventDispatcher::Unregister<Tick>(&a, &Counter::OnTick);
  EventDispatcher::DispatchEvent<Tick>(nullptr);
  // One call removes one of the two equal registrations, leaving 1 + 100.
  EXPECT_EQ(std::exchange(calls, 0), 101);

  first.Dispose();
  EventDispatcher::DispatchEvent<Tick>(nullptr);
  EXPECT_EQ(calls, 0);
}

TEST_F(EventBus, HandlersEndWithTheirComponentAndSubscribersMayOutliveTheEngine) {
  int calls = 0;
  auto* counter = engine->CreateObject("counter")->AddComponent<Counter>();
  counter->calls = &calls;
  first.Subscribe<Tick>(counter, &Counter::OnTick);
  engine->DestroyImmediate(&counter->Object());
  EventDispatcher::DispatchEvent<Tick>(nullptr);
  EXPECT_EQ(calls, 0);
  engine.engine.reset();
  // The engine is gone by now, and ending the subscriptions must not depend on it.
  first.Dispose();
}

}  // namespace
}  // namespace foundation
