/*
 * Boots the game on a headless engine and drives it, frame by frame, to the states tests start
 * from. Construction and restart share one boot sequence, which ends with the loading chain unless
 * the options turn that off. The waits build on a single frame loop that checks a condition before
 * each frame, so a condition that already holds costs no frame.
 */
#include "support/running_game.h"

#include <stdexcept>

#include "app/install_game.h"
#include "data/db.h"
#include "data/records/user.h"
#include "engine/settings.h"
#include "play/flow/game_manager.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/boot/boot_scenes.h"
#include "shell/boot/loading_manager.h"
#include "shell/ui/layer_manager.h"
#include "support/pointer_driver.h"
#include "support/web_wait.h"

namespace testing_support {
namespace {

constexpr int64_t kStartMillis = 1'773'230'400'000;  // Wednesday 2026-03-11 12:00 UTC

}  // namespace

// The base and the clock are initialised before options_, so the options are read before they are
// moved from.
RunningGame::RunningGame(GameOptions options)
    : HeadlessEngine(options.seed, options.dataDir, options.backend),
      clock(std::make_shared<engine::ManualDeviceClock>(kStartMillis)),
      options_(std::move(options)) {
  Boot(true);
}

void RunningGame::Restart() {
  HeadlessEngine::Restart(options_.seed);
  Boot(false);
}

void RunningGame::Boot(bool firstTime) {
  engine->SetDeviceClock(clock);
  // Whatever the developer's environment says.
  engine::Service<engine::Settings>().Set("ServiceUrl", "");
  app::InstallGame();
  // The preset runs after this and can therefore override the level; neither runs on a restart,
  // which keeps the data folder.
  if (firstTime && options_.passedLevel > 0) data::DB::User().SetMaxPassedLevel(options_.passedLevel);
  if (firstTime && options_.preset) options_.preset();
  if (options_.prepare) options_.prepare();
  engine->LoadScene(options_.showLogo ? shell::kLogoScene : shell::kMainScene);
  if (options_.load) FinishLoading();
}

void RunningGame::FinishLoading() {
  const auto loading = [] { return shell::LoadingManager::Instance().IsLoading(); };
  // Loading must be seen to begin first, or the wait for its end would succeed at once.
  RunUntil(loading);
  RunUntil([&] {
    SettleWeb();
    return !loading();
  });
  // The home screen presses its home tab a moment after it opens.
  if (shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main))
    RunUntil(
        [] { return !screens::SceneMainBottom::instance() || screens::SceneMainBottom::instance()->CurrentButton(); },
        1);
}

void RunningGame::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  for (int frame = 0; !condition(); ++frame) {
    // Counts game time, not real time: the default 30 seconds allow 1800 frames, and the check
    // fails after one more.
    if (frame > maxSeconds * 60) throw std::runtime_error("RunUntil: the condition never held");
    Frames(1);
  }
}

// The booster dialog and the track's description that a level's start may open.
static constexpr const char* kBoosterPlayButtons[] = {"BoosterDescriptionBox/Root/Play", "BoosterBox/Root/Play"};

static engine::SceneObject* BoosterPlayButton() {
  for (const char* path : kBoosterPlayButtons)
    if (engine::SceneObject* button = FindNode(path)) return button;
  return nullptr;
}

void RunningGame::AwaitPlay() {
  const auto started = [] {
    return play::GameManager::Instance().Playing() &&
           !shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Load);
  };
  RunUntil([&] { return started() || BoosterPlayButton(); });
  // A dialog can still be open when play counts as started, so both conditions must clear.
  while (!started() || BoosterPlayButton()) {
    Seconds(0.5);
    // Looked up again, since the button may have gone during the half second.
    if (engine::SceneObject* button = BoosterPlayButton()) Click(button);
    RunUntil([&] { return started() || BoosterPlayButton(); });
  }
}

}  // namespace testing_support
