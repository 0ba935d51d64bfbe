#pragma once
// A headless engine over a fresh temporary data folder, for tests.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/headless_backend.h"
#include "support/child_process.h"

namespace testing_support {

// A folder removed when the object goes.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("trovix-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Makes the backend of each start; none: a headless one.
using BackendMaker = std::function<std::unique_ptr<engine::Backend>()>;

struct HeadlessEngine {
  TempDir dir;
  // The player's data folder: by default in `dir`.
  std::filesystem::path dataDir = dir.Path() / "data";
  BackendMaker makeBackend;
  // Null when `makeBackend` made another kind.
  engine::HeadlessBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> engine;

  explicit HeadlessEngine(uint32_t seed = 1, std::filesystem::path data = {}, BackendMaker maker = nullptr)
      : makeBackend(std::move(maker)) {
    if (!data.empty()) dataDir = std::move(data);
    Restart(seed);
  }
  // A new engine over the same data folder, as after a restart of the program.
  void Restart(uint32_t seed = 1) {
    engine.reset();
    std::unique_ptr<engine::Backend> b =
        makeBackend ? makeBackend() : std::make_unique<engine::HeadlessBackend>();
    if (!b) throw std::runtime_error("no backend");
    backend = dynamic_cast<engine::HeadlessBackend*>(b.get());
    engine::EngineConfig config;
    config.folders = engine::Folders::Under(dataDir, BuiltProgram("StreamingAssets"));
    config.randomSeed = seed;
    engine = std::make_unique<engine::Engine>(std::move(b), std::move(config));
  }
  ~HeadlessEngine() { engine.reset(); }

  engine::Engine& operator*() { return *engine; }
  engine::Engine* operator->() { return engine.get(); }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine->Step(dt);
  }
  // Frames of 1/60 s for about this long.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace testing_support
