// The level model: building a level, making moves, and playing whole levels with the shipped data.
#include <benchmark/benchmark.h>

#include "levelbot/greedy_policy.h"
#include "levelbot/model_session.h"
#include "levelbot/play_driver.h"
#include "puzzle/building/level_builder.h"

namespace {

void BuildLevelModel(benchmark::State& state) {
  const levelbot::ModelSession session;
  if (!session.LoadErrors().empty()) return state.SkipWithError(session.LoadErrors().front().c_str());
  const int level = static_cast<int>(state.range(0));
  levelbot::PreparePlayer(level);
  puzzle::LevelBuilder builder;
  for (auto _ : state) benchmark::DoNotOptimize(builder.CreateModel(false, level));
}
BENCHMARK(BuildLevelModel)->Arg(1)->Arg(5)->Arg(25)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);

// Each move counts with its choice and its resolution, each level with its building and filling.
void PlayLevels(benchmark::State& state) {
  const levelbot::ModelSession session;
  if (!session.LoadErrors().empty()) return state.SkipWithError(session.LoadErrors().front().c_str());
  levelbot::GreedyPolicy policy;
  uint32_t seed = 0;
  double moves = 0;
  for (auto _ : state)
    moves += levelbot::PlayLevel(static_cast<int>(state.range(0)), seed++, policy, {.checkInvariants = false}).moves;
  state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
  state.counters["levels"] = benchmark::Counter(seed, benchmark::Counter::kIsRate);
}
BENCHMARK(PlayLevels)->Arg(5)->Arg(12)->Arg(25)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
