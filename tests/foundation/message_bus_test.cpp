/*
 * Pins down the order and the lifetime rules of the message bus. Handlers add marks to the shared
 * text order, so a string such as "21ba" shows who ran and when. The bus is reached through static
 * calls and keeps three lists per key: global, once and ordinary. Several tests change those lists
 * from inside a handler, because that is where a walk over them could go wrong.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/events/dispatcher_mgr.h"
#include "support/headless_engine.h"
#include "support/log_capture.h"

namespace foundation {
namespace {

using Bus = DispatcherMgr;

// Writes into a text owned by the fixture, so several listeners leave one common trace.
struct Listener : engine::Component {
  Listener(std::string& order, char mark) : order(order), mark(mark) {}
  void Plain() { order += mark; }
  void WithText(bool flag, const std::string& text) const { order += flag ? text : "-"; }
  std::string& order;
  char mark;
};

class MessageBus : public testing::Test {
 protected:
  std::string Emit() {
    Bus::Emit("key");
    // Empties the text as it returns it, so each expectation sees the marks of one emission only.
    return std::exchange(order, "");
  }

  testing_support::HeadlessEngine engine;
  // Declared before the listeners, which hold a reference to it.
  std::string order;
  Listener a{order, 'a'}, b{order, 'b'}, c{order, 'c'};
};

TEST_F(MessageBus, RunsGlobalThenOnceThenOrdinaryEachNewestFirst) {
  // The second registration of a is ignored and a keeps its first place, giving "ba". The once
  // list does keep repeats: c, c, b run as "bcc". With the globals in front this makes "21bccba".
  for (Listener* listener : {&a, &b, &a}) Bus::On("key", listener, &Listener::Plain);
  for (Listener* listener : {&c, &c, &b}) Bus::Once("key", listener, &Listener::Plain);
  Bus::OnG("key", this, [&] { order += '1'; });
  Bus::OnG("key", this, [&] { order += '2'; });
  EXPECT_EQ(Emit(), "21bccba");
  EXPECT_EQ(Emit(), "21ba");
  Bus::Off("key", &b, &Listener::Plain);
  EXPECT_EQ(Emit(), "21a");
  // Clear leaves the global handlers in place; they go with OffAll for their owner.
  Bus::Clear();
  EXPECT_EQ(Emit(), "21");
  Bus::OffAll(this);
  EXPECT_EQ(Emit(), "");
}

TEST_F(MessageBus, SkipsHandlersWithAnotherArgumentCount) {
  Bus::On("key", &a, &Listener::Plain);
  Bus::Once("key", &b, &Listener::WithText);
  // An emission that does not fit does not use up the once handler: it still answers "Store" below
  // and is gone for "again".
  EXPECT_EQ(Emit(), "a");
  Bus::Emit("key", true, "Store");
  Bus::Emit("key", true, "again");
  EXPECT_EQ(order, "Store");
}

TEST_F(MessageBus, CarriesTextsRealsPointersAndCallbacksInAnySpelling) {
  Bus::On("key", [&](std::string_view text, float real, const Listener* who, std::function<void()> done) {
    order += std::string(text) + std::to_string(static_cast<int>(real)) + who->mark;
    done();
  });
  // A string arrives as a string_view, a double as a float, a mutable pointer as a const one and a
  // lambda as a std::function.
  Bus::Emit("key", std::string("x"), 2.0, &a, [&] { order += '.'; });
  Bus::Emit("key", "y", 3.f, static_cast<const Listener*>(&b), std::function<void()>([] {}));
  EXPECT_EQ(order, "x2a.y3b");
}

TEST_F(MessageBus, ReportsAndSkipsAHandlerOfOtherTypes) {
  testing_support::LogCapture log;
  Bus::On("key", &a, &Listener::WithText);
  // An int is not converted to the bool that the handler expects. The report counts arguments from
  // 1.
  Bus::Emit("key", 1, "text");
  EXPECT_EQ(order, "");
  EXPECT_TRUE(log.Contains("\"key\": argument 1"));
}

TEST_F(MessageBus, EachWalkCoversWhatItsListHeldWhenItBegan) {
  Bus::On("key", &a, &Listener::Plain);
  Bus::On("key", this, [&] {
    Bus::Off("key", &a, &Listener::Plain);
    Bus::OffOwner("key", this);  // drops the key
    Bus::On("key", &b, &Listener::Plain);
    order += '!';
  });
  // The global walk comes first, so c is on the ordinary list before that list's own walk begins.
  // That walk runs c and the lambda, skips a, which was just removed, and leaves b for the next
  // emission.
  Bus::OnG("key", this, [&] { Bus::On("key", &c, &Listener::Plain); });
  EXPECT_EQ(Emit(), "c!");
  EXPECT_EQ(Emit(), "bc");
}

TEST_F(MessageBus, ClearingDuringAWalkSkipsTheRest) {
  Bus::On("key", &a, &Listener::Plain);
  Bus::On("key", this, [] { Bus::Clear(); });
  EXPECT_EQ(Emit(), "");
}

TEST_F(MessageBus, AOnceHandlerIsSpentBeforeItRunsEvenIfItThrows) {
  Bus::On("key", &a, &Listener::Plain);
  Bus::Once("key", [&] {
    order += 'o';
    // The handler is already off its list, so this nested emission reaches only a. The exception
    // then keeps the outer walk from a, and the last Emit adds the second 'a'.
    Bus::Emit("key");
    throw std::runtime_error("broken");
  });
  EXPECT_THROW(Bus::Emit("key"), std::runtime_error);
  EXPECT_EQ(Emit(), "oaa");
}

TEST_F(MessageBus, HandlersOfADestroyedComponentNeverRun) {
  auto* listener = engine->CreateObject("listener")->AddComponent<Listener>(order, 'x');
  Bus::On("key", listener, &Listener::Plain);
  Bus::OnG("key", listener, [&] { order += 'g'; });
  // Registered last among the globals and so run first: the listener is gone before either of its
  // handlers gets its turn.
  Bus::OnG("key", this, [&] { engine->DestroyImmediate(listener); });
  EXPECT_EQ(Emit(), "");
}

TEST_F(MessageBus, TheFirstRequestFunctionOfAKeyAnswers) {
  EXPECT_FALSE(Bus::EmitB<int>("double", 2));
  Bus::OnB("double", [](const std::any& value) { return std::any_cast<int>(value) * 2; });
  Bus::OnB("double", [](const std::any&) { return 0; });
  EXPECT_EQ(Bus::EmitB<int>("double", 21), 42);
  // The function returns an int, so asking for a string throws instead of converting.
  EXPECT_THROW(Bus::EmitB<std::string>("double", 1), std::bad_any_cast);
}

}  // namespace
}  // namespace foundation
