/*
 * Opens a hidden window with an OpenGL 3.3 core context and shows it once the setup is settled.
 * Open may call Create twice: first with multisampling, then without it if that failed or a
 * software renderer answered. Create and the destructor both begin with Close, so a half-made
 * attempt is cleaned up by whichever comes next.
 */
#include "engine/sdl/sdl_window.h"

#include <epoxy/gl.h>

#include <string_view>

#include "engine/graphics/letterbox.h"
#include "engine/log.h"
#include "engine/sdl/system_allocations.h"

namespace engine {
namespace {

constexpr int kHardwareSamples = 4;

// The wanted size, or the largest of its shape that leaves room for the title bar on a smaller desktop.
glm::ivec2 InitialSize(const WindowConfig& config) {
  const glm::ivec2 wanted(config.width, config.height);
  SDL_Rect desktop;
  // If the desktop's size cannot be read, the wanted size is used as it is.
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (desktop.w >= wanted.x && desktop.h >= wanted.y)) return wanted;
  // Takes nine tenths of the desktop: 1920 by 1080 leaves 1728 by 972, so a wanted 1080 by 1920
  // shrinks to roughly 547 by 972.
  return Letterbox::Fit(glm::ivec2(desktop.w, desktop.h) * 9 / 10, wanted).size;
}

// Needs a current context, so it can only be asked after Create has succeeded. A missing name
// counts as hardware.
bool SoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowConfig& config) {
  // Otherwise a touch would also arrive as mouse events and be counted as a second pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL turns the screen saver off by default and reads this hint when video starts, so it is set
  // before that.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  auto window = std::make_unique<SdlWindow>();
  // Lives until Open returns, so it covers both attempts. The SdlWindow itself is allocated before
  // it and stays in the leak report.
  const SystemAllocations systemLibraries;
  window->videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (window->videoStarted_) {
    // Multisampling is nearly free on a graphics card and costs a software renderer its frame rate.
    if (window->Create(config, kHardwareSamples) && SoftwareRenderer()) window->Close();
    if (window->context_ || window->Create(config, 0)) {
      SDL_ShowWindow(window->window_);
      return window;
    }
  }
  Log::Error(std::string("cannot open an OpenGL 3.3 window: ") + SDL_GetError());
  return nullptr;
}

SdlWindow::~SdlWindow() {
  Close();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On failure window_ may be set without a context, which is why Open tests context_.
bool SdlWindow::Create(const WindowConfig& config, int samples) {
  Close();
  // SDL uses these attributes when it creates the window and context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  const glm::ivec2 size = InitialSize(config);
  window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_) return false;
  SDL_SetWindowMinimumSize(window_, config.width / 4, config.height / 4);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return false;
  // Asks for Present to wait for the display's refresh. The result is not checked, so a driver
  // that refuses does not stop the window from opening.
  SDL_GL_SetSwapInterval(1);
  return true;
}

void SdlWindow::Close() {
  // The context goes before its window, and clearing both pointers lets Close run again without
  // harm.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;
}

glm::ivec2 SdlWindow::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

}  // namespace engine
