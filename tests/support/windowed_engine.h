/*
 * Builds an engine that draws into a real window on a virtual display, with a temporary data
 * folder. Members are destroyed in reverse order, so the engine goes before the folder and the
 * display it uses.
 */
#pragma once
// An engine with a window on a virtual display; for programs that link engine_sdl.
#include <stdexcept>

#include "engine/sdl/sdl_backend.h"
#include "support/headless_engine.h"
#include "support/xvfb_display.h"

namespace testing_support {

struct WindowedEngine {
  XvfbDisplay display;
  TempDir dir;
  engine::SdlBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> engine;

  explicit WindowedEngine(const engine::WindowConfig& window = {}) {
    auto created = engine::SdlBackend::Create(window);
    if (!created) throw std::runtime_error("no window on the virtual display");
    // Taken before ownership moves to the engine; the pointer is valid as long as that engine
    // lives.
    backend = created.get();
    const auto streamingAssets = BuiltProgram("StreamingAssets");
    engine = std::make_unique<engine::Engine>(
        std::move(created), engine::EngineConfig{engine::Folders::Under(dir.Path(), streamingAssets), 1});
  }

  engine::Engine* operator->() { return engine.get(); }
  engine::Texture Capture() { return backend->Capture(*engine); }
};

}  // namespace testing_support
