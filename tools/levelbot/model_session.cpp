/*
 * Sets up a headless engine over a temporary data folder and takes both down again. The engine
 * comes first, then the bundles and the installs, then the configuration, and the difficulty data
 * last. What is logged during this is kept as the load errors.
 */
#include "levelbot/model_session.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "data/config/config_manager.h"
#include "data/install.h"
#include "engine/headless_backend.h"
#include "levelbot/error_recorder.h"
#include "levelbot/model_controller.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/install.h"
#include "shell/assets/asset_bundle_manager.h"

namespace levelbot {
namespace {

std::filesystem::path MakeTempDir() {
  std::string path = std::filesystem::temp_directory_path() / "levelbot-XXXXXX";
  // mkdtemp writes the real name over the X's in place, so the string holds the created folder
  // afterwards.
  if (!::mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  return path;
}

}  // namespace

ModelSession::ModelSession() : dataDir_(MakeTempDir()), consoleWasEnabled_(engine::Log::ConsoleEnabled()) {
  engine::Log::SetConsoleEnabled(false);
  ErrorRecorder log;
  engine::EngineConfig config;
  config.folders = engine::Folders::Under(dataDir_, engine::Folders::Default("trovix").streamingAssets);
  config.randomSeed = 1;
  engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(), std::move(config));

  shell::OpenBundles();
  data::Install();
  puzzle::Install();
  RunToEnd(data::ConfigManager::Instance().LoadConfigs());
  puzzle::HardDifficultyManager::Instance().InitData();
  loadErrors_ = log.Take();
}

ModelSession::~ModelSession() {
  // The engine goes before the folder that it works in. The error code keeps a failed removal from
  // throwing out of the destructor.
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
  engine::Log::SetConsoleEnabled(consoleWasEnabled_);
}

}  // namespace levelbot
