// Loading the shipped configuration from its bundles, and a whole headless start-up beside the local service.
#include <benchmark/benchmark.h>

#include "app/install_game.h"
#include "engine/log.h"
#include "support/config_fixture.h"
#include "support/game_service.h"
#include "support/running_game.h"

namespace {

using namespace testing_support;

void LoadConfiguration(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  HeadlessEngine game;
  app::InstallGame();
  for (auto _ : state) LoadShippedConfig();
}
BENCHMARK(LoadConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();

// From a new data folder, without the logo: guest sign-in, update check and every other step. With no passed level
// the first screen is the first level's door, else the home screen.
void StartUp(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const GameService service;
  for (auto _ : state) {
    const RunningGame game(
        {.passedLevel = static_cast<int>(state.range(0)), .prepare = [&] { service.ApplySettings(); }});
  }
}
BENCHMARK(StartUp)->ArgName("passedLevel")->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
