// One frame of the real game inside a level with its HUD, at 720 x 1280. The level is at least as large as the
// targets assume: 9 shelves and 60 goods in under 16 ms on Mesa's software renderer, and under 0.3 ms headless.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/install_game.h"
#include "data/db.h"
#include "data/records/user.h"
#include "economy/boosters/booster_box.h"
#include "engine/settings.h"
#include "play/flow/game_manager.h"
#include "puzzle/model/game.h"
#include "puzzle/model/level.h"
#include "shell/boot/boot_scenes.h"
#include "shell/ui/layer_manager.h"
#include "support/windowed_engine.h"

namespace {

constexpr int kLevel = 22;
constexpr double kFrameSeconds = 1.0 / 60;

bool Shows(int layer) { return shell::LayerManager::Instance().IsLayerVisible(layer); }

economy::BoosterBox* BoosterDialog() {
  shell::LayerContent* content =
      shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CurrentContent();
  return dynamic_cast<economy::BoosterBox*>(content);
}

bool StepUntil(engine::Engine& engine, bool (*condition)()) {
  for (int frame = 0; frame < 2000; ++frame) {
    engine.Step(0.05);
    if (!Shows(shell::LayerEnum::Load) && condition()) return true;
  }
  return false;
}

bool EnterLevel(engine::Engine& engine) {
  engine::Service<engine::Settings>().Set("ServiceUrl", "");
  app::InstallGame();
  data::DB::User().SetMaxPassedLevel(kLevel - 1);
  engine.LoadScene(shell::kMainScene);
  engine.Step(kFrameSeconds);
  if (!StepUntil(engine, [] { return Shows(shell::LayerEnum::Main); })) return false;
  // As a player would, close what the home screen popped up.
  for (int frame = 0; frame < 20; ++frame) engine.Step(0.05);
  shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
  play::GameManager::Instance().CreateLevel();
  // The booster dialog comes first; the player starts without boosters.
  if (!StepUntil(engine, [] { return BoosterDialog() != nullptr || play::GameManager::Instance().Playing(); }))
    return false;
  if (economy::BoosterBox* box = BoosterDialog()) box->ClickPlay();
  return StepUntil(engine, [] { return play::GameManager::Instance().Playing() && !Shows(shell::LayerEnum::Popup); });
}

void MeasureFrames(benchmark::State& state, engine::Engine& engine) {
  if (!EnterLevel(engine)) return state.SkipWithError("the level did not start");
  for (auto _ : state) {
    engine.Step(kFrameSeconds);
    if (!engine.GetBackend().Headless()) glFinish();
  }
  const puzzle::Level& level = play::GameManager::Instance().Game()->Level();
  puzzle::ProductList goods;
  level.AppendAllProducts(goods);
  state.counters["shelves"] = static_cast<double>(level.Shelves().size() - 1);  // one is hidden
  state.counters["goods"] = static_cast<double>(goods.size());
}

// Fixed numbers of frames, which end before the level's time does.
void LevelFrameHeadless(benchmark::State& state) {
  testing_support::HeadlessEngine game;
  MeasureFrames(state, *game.engine);
}
BENCHMARK(LevelFrameHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);

void LevelFrameSoftwareRenderer(benchmark::State& state) {
  testing_support::WindowedEngine game;
  MeasureFrames(state, *game.engine);
}
BENCHMARK(LevelFrameSoftwareRenderer)
    ->Iterations(300)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
