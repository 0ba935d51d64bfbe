#include <memory>

#include "app/install_game.h"
#include "app/main/command_line.h"
#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "engine/sdl/sdl_backend.h"
#include "shell/boot/boot_scenes.h"

namespace {

// How long a run lasts that is only there for its screenshot, when no frame count is given.
constexpr long long kScreenshotFrames = 360;

std::unique_ptr<engine::Backend> MakeBackend(const app::CommandLine& line) {
  if (line.headless) {
    // Frames are not paced here, so a request's time-out must not count them.
    auto headless = std::make_unique<engine::HeadlessBackend>();
    headless->SetWallClock(engine::MonotonicSeconds);
    return headless;
  }
  return engine::SdlBackend::Create();
}

}  // namespace

int main(int argc, char** argv) {
  const auto line = app::CommandLine::Parse(argc, argv);
  if (!line) return 2;

  engine::EngineConfig config;
  config.folders = engine::Folders::Default("trovix");
  if (!line->dataDir.empty()) config.folders = engine::Folders::Under(line->dataDir, config.folders.streamingAssets);

  auto backend = MakeBackend(*line);
  if (!backend) return 1;

  engine::Engine game(std::move(backend), std::move(config));
  app::InstallGame();
  game.LoadScene(shell::kLogoScene);
  const bool screenshot = !line->screenshot.empty();
  game.Run(screenshot && line->frames == 0 ? kScreenshotFrames : line->frames);
  const bool failed = screenshot && !game.GetBackend().SaveScreenshot(line->screenshot);
  game.SendAppQuit();
  return failed ? 1 : 0;
}
