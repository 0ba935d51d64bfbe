#include <benchmark/benchmark.h>

#include "engine/kv_store.h"
#include "support/headless_engine.h"

namespace {

void KeyValueSet(benchmark::State& state) {
  testing_support::HeadlessEngine game;
  int n = 0;
  for (auto _ : state) {
    game->Store().SetInt("key" + std::to_string(n % 200), n);
    ++n;
  }
}
BENCHMARK(KeyValueSet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void KeyValueGet(benchmark::State& state) {
  testing_support::HeadlessEngine game;
  for (int n = 0; n < 200; ++n) game->Store().SetInt("key" + std::to_string(n), n);
  for (auto _ : state) benchmark::DoNotOptimize(game->Store().GetInt("key77"));
}
BENCHMARK(KeyValueGet)->Unit(benchmark::kMicrosecond);

void FrameOf1000Components(benchmark::State& state) {
  struct Ticker : engine::Component {
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
    int frames = 0;
  };
  testing_support::HeadlessEngine game;
  for (int i = 0; i < 1000; ++i) game->CreateObject("ticker")->AddComponent<Ticker>();
  for (auto _ : state) game.Frames(1);
}
BENCHMARK(FrameOf1000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
