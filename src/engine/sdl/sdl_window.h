#pragma once
// A resizable window with a current OpenGL 3.3 context.
#include <SDL.h>

#include <memory>

#include <glm/vec2.hpp>

#include "engine/backend.h"

namespace engine {

class SdlWindow {
 public:
  // Null, with the reason logged, when there is no display or no OpenGL 3.3.
  static std::unique_ptr<SdlWindow> Open(const WindowConfig& config);
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* Native() const { return window_; }
  // The size in the units of mouse events, and in pixels; they differ on a high-DPI display.
  glm::ivec2 Size() const;
  glm::ivec2 PixelSize() const;
  bool Minimized() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }
  void Present() { SDL_GL_SwapWindow(window_); }

 private:
  bool Create(const WindowConfig& config, int samples);
  void Close();

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace engine
