// The cost of one notification on each bus.
#include <benchmark/benchmark.h>

#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_subscriber.h"
#include "support/headless_engine.h"

namespace {

struct Moved : foundation::EventBase<int, bool> {};

void TypedEvent(benchmark::State& state) {
  testing_support::HeadlessEngine engine;
  foundation::EventSubscriber subscriber;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) subscriber.Subscribe<Moved>([&sum](const Moved& e) { sum += e.Field1(); });
  for (auto _ : state) foundation::EventDispatcher::DispatchEvent<Moved>(nullptr, 1, true);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(TypedEvent)->Arg(0)->Arg(1)->Arg(8);

void KeyedMessage(benchmark::State& state) {
  testing_support::HeadlessEngine engine;
  float sum = 0;
  foundation::DispatcherMgr::On("GamePlay_Time_Change", [&sum](float seconds) { sum += seconds; });
  for (auto _ : state) foundation::DispatcherMgr::Emit("GamePlay_Time_Change", 1.f);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(KeyedMessage);

}  // namespace
