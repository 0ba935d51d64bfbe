// The home screen: a return from a level (entrances refreshed, pop-up queue filled and its first pop-up opened),
// headless, with a hidden frame before it; and one frame of the home screen on Mesa's software renderer at 720 x 1280.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/install_game.h"
#include "data/db.h"
#include "data/records/user.h"
#include "engine/settings.h"
#include "screens/home/scene_main_bottom.h"
#include "screens/ports/home_entrances.h"
#include "shell/boot/boot_scenes.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/pop_dialog_manager.h"
#include "support/windowed_engine.h"

namespace {

using shell::LayerEnum;
using shell::LayerManager;

constexpr double kFrameSeconds = 1.0 / 60;

bool Shows(int layer) { return LayerManager::Instance().IsLayerVisible(layer); }

bool OpenHome(engine::Engine& engine) {
  engine::Service<engine::Settings>().Set("ServiceUrl", "");
  app::InstallGame();
  data::DB::User().SetMaxPassedLevel(24);
  engine.LoadScene(shell::kMainScene);
  for (int frame = 0; frame < 2000; ++frame) {
    engine.Step(0.05);
    const auto* bar = screens::SceneMainBottom::instance();
    if (!Shows(LayerEnum::Load) && Shows(LayerEnum::Main) && bar && bar->CurrentButton()) return true;
  }
  return false;
}

int visits = 0;
void OpenNothing() {}

// Every step of the queue pushes an opener that opens nothing, so each return pops and drops them all.
void FillEverySlotAndStep() {
  for (int slot = 0; slot < static_cast<int>(screens::HomeSlot::Count); ++slot)
    screens::HomeEntrances::Register(static_cast<screens::HomeSlot>(slot),
                                     {.refresh = [](screens::HomeVisit&) { return true; }});
  for (int step = 0; step <= static_cast<int>(screens::HomePopupStep::Notice); ++step)
    screens::HomePopupHooks::Set(static_cast<screens::HomePopupStep>(step), [step](screens::HomeVisit&) {
      screens::HomeVisit::PushBack(&OpenNothing);
      if (step == static_cast<int>(screens::HomePopupStep::Notice)) ++visits;
    });
}

void HomeReturnHeadless(benchmark::State& state) {
  testing_support::HeadlessEngine game;
  if (!OpenHome(*game.engine)) return state.SkipWithError("the home screen did not open");
  FillEverySlotAndStep();
  visits = 0;
  for (auto _ : state) {
    // A level's frame with the home screen hidden, then the first frame back.
    LayerManager::Instance().SetLayerVisible(LayerEnum::Main, false);
    game.engine->Step(kFrameSeconds);
    LayerManager::Instance().SetLayerVisible(LayerEnum::Main, true);
    game.engine->Step(kFrameSeconds);
  }
  state.counters["visits"] = visits;
}
BENCHMARK(HomeReturnHeadless)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void HomeFrameSoftwareRenderer(benchmark::State& state) {
  testing_support::WindowedEngine game;
  if (!OpenHome(*game.engine)) return state.SkipWithError("the home screen did not open");
  for (auto _ : state) {
    game.engine->Step(kFrameSeconds);
    glFinish();
  }
}
BENCHMARK(HomeFrameSoftwareRenderer)
    ->Iterations(200)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
