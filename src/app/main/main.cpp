#include <memory>

#include "app/install_game.h"
#include "app/main/command_line.h"
#include "engine/engine.h"
#include "engine/headless_backend.h"

int main(int argc, char** argv) {
  const auto line = app::CommandLine::Parse(argc, argv);
  if (!line) return 2;

  engine::EngineConfig config;
  config.folders = engine::Folders::Default("goodsort");
  if (!line->dataDir.empty()) config.folders = engine::Folders::Under(line->dataDir, config.folders.streamingAssets);

  engine::Engine game(std::make_unique<engine::HeadlessBackend>(), std::move(config));
  app::InstallGame();
  game.Run(line->frames);
  game.SendAppQuit();
  return 0;
}
