// The level model: building a level, making moves, and playing whole levels with the shipped data.
#include <benchmark/benchmark.h>

#include "activities/goldblock/gold_ports.h"
#include "activities/goldblock/gold_product_manager.h"
#include "data/config/activity_info_config.h"
#include "levelbot/greedy_policy.h"
#include "levelbot/model_controller.h"
#include "levelbot/model_session.h"
#include "levelbot/play_driver.h"
#include "puzzle/building/level_builder.h"
#include "support/config_fixture.h"

namespace {

// A gold-block period that never closes, with the shipped gold tables.
void OpenGoldBlocks() {
  using data::ConfigManager;
  ConfigManager::Attach<activities::GoldBlockConst, activities::GoldBlockActivityLevelConfig>();
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  testing_support::InstallConfig<data::ActivityInfoConfig>("1,1,Gold blocks,1,20240101000000,0,259200,GoldBlocks\n");
  activities::GoldProductManager::Instance().InitData();
  engine::Provide<puzzle::GoldProductPort>(std::make_unique<activities::GoldProducts>());
}

void BuildLevelModel(benchmark::State& state, bool gold) {
  const levelbot::ModelSession session;
  if (!session.LoadErrors().empty()) return state.SkipWithError(session.LoadErrors().front().c_str());
  if (gold) OpenGoldBlocks();
  const int level = static_cast<int>(state.range(0));
  levelbot::PreparePlayer(level);
  puzzle::LevelBuilder builder;
  for (auto _ : state) benchmark::DoNotOptimize(builder.CreateModel(false, level));
  if (gold) state.counters["goldGoods"] = activities::GoldProductManager::Instance().AllGoldBlockCount();
}
BENCHMARK_CAPTURE(BuildLevelModel, plain, false)->Arg(1)->Arg(5)->Arg(25)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildLevelModel, gold, true)->Arg(25)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);

// Each move counts with its choice and its resolution, each level with its building and filling.
void PlayLevels(benchmark::State& state, bool gold) {
  const levelbot::ModelSession session;
  if (!session.LoadErrors().empty()) return state.SkipWithError(session.LoadErrors().front().c_str());
  if (gold) OpenGoldBlocks();
  levelbot::GreedyPolicy policy;
  uint32_t seed = 0;
  double moves = 0;
  for (auto _ : state)
    moves += levelbot::PlayLevel(static_cast<int>(state.range(0)), seed++, policy, {.checkInvariants = false}).moves;
  state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
  state.counters["levels"] = benchmark::Counter(seed, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(PlayLevels, plain, false)->Arg(5)->Arg(12)->Arg(25)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayLevels, gold, true)->Arg(25)->Arg(30)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
