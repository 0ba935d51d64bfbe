/*
 * Keeps one headless engine and its per-process scratch folder in a function-local static, so
 * whichever accessor is called first builds both.
 */
#include "support/fuzz_engine.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/headless_backend.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Memory-backed where there is such a folder: the databases of some targets write on every input.
fs::path TemporaryRoot() {
  std::error_code ec;
  const fs::path shm = "/dev/shm";
  return fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
}

struct Scratch {
  fs::path folder = TemporaryRoot() / ("trovix-fuzz-" + std::to_string(::getpid()));
  Scratch() { fs::create_directories(folder); }
  // The error code overload keeps a failed removal from throwing out of the destructor.
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

struct Running {
  // Declared before the engine: the folder exists when the engine is built, and is removed only
  // after the engine is destroyed.
  Scratch scratch;
  std::unique_ptr<engine::Engine> engine;

  Running() {
    engine::EngineConfig config;
    config.folders = engine::Folders::Under(scratch.folder / "data", scratch.folder / "StreamingAssets");
    config.randomSeed = 1;
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(), std::move(config));
  }
};

Running& TheRunning() {
  static Running running;
  return running;
}

}  // namespace

engine::Engine& TheEngine() { return *TheRunning().engine; }

const fs::path& ScratchFolder() { return TheRunning().scratch.folder; }

}  // namespace fuzz
