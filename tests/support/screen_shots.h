#pragma once
// Pictures of a game that runs on the headless backend, drawn by the real renderer in a window on a virtual display.
// They are written as "<name>.png" into the folder that TROVIX_SHOTS_DIR names, and kept nowhere when it is unset;
// for programs that link engine_sdl.
//
//   ScreenShots shots;            // before the game: the window opens on the display
//   RunningGame game(...);
//   shots.Take("energy_box");     // the scene as it stands now
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_backend.h"
#include "support/xvfb_display.h"

namespace testing_support {

class ScreenShots {
 public:
  explicit ScreenShots(const engine::WindowConfig& window = {}) {
    window_ = engine::SdlBackend::Create(window);
    if (!window_) throw std::runtime_error("no window on the virtual display");
    if (const char* dir = std::getenv("TROVIX_SHOTS_DIR")) dir_ = dir;
  }

  // The current engine's screen; written when a folder is named.
  engine::Texture Take(const std::string& name) {
    engine::Texture picture = window_->Capture(engine::Engine::Current());
    if (!dir_.empty()) {
      std::filesystem::create_directories(dir_);
      engine::SavePng(picture, (dir_ / (name + ".png")).string());
    }
    return picture;
  }

 private:
  XvfbDisplay display_;
  std::unique_ptr<engine::SdlBackend> window_;
  std::filesystem::path dir_;
};

}  // namespace testing_support
