/*
 * Connects the engine to the desktop: it turns SDL events into engine input, has the renderer draw
 * the scene and paces the frames. FitScreen works out which part of the window is the game's
 * screen, and both drawing and pointer positions rely on that result. PollEvents passes window
 * events to HandleWindowEvent, which refits the screen, reports focus and keeps paused_ in step
 * with the minimised window. Render draws nothing while paused_ is set.
 */
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/mixer_audio_output.h"

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/ui/sdl_text_input.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Keys without a case of their own are still reported, as Key::Other.
Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_PAUSE: return Key::Pause;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Key::Menu;
    case SDLK_F1: return Key::F1;
    default: return Key::Other;
  }
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowConfig& config) {
  auto window = SdlWindow::Open(config);
  return window ? std::make_unique<SdlBackend>(std::move(window), config) : nullptr;
}

// The window comes first because the renderer's GL objects need its context. FitScreen needs the
// window and both aspect limits, so it runs once they are set.
SdlBackend::SdlBackend(std::unique_ptr<SdlWindow> window, const WindowConfig& config)
    : window_(std::move(window)),
      renderer_(std::make_unique<GlRenderer>()),
      narrowest_(config.narrowestAspect),
      widest_(config.widestAspect),
      startSeconds_(MonotonicSeconds()),
      fps_(config.targetFps) {
  FitScreen();
}

// Defined here because the header only declares GlRenderer and SdlWindow, and unique_ptr needs the
// full types to delete them.
SdlBackend::~SdlBackend() = default;

AudioOutput& SdlBackend::Audio() {
  if (!audio_) audio_ = std::make_unique<MixerAudioOutput>();
  return *audio_;
}

// Empties the whole queue even after a quit event, and returns false if there was one.
bool SdlBackend::PollEvents(Engine& engine) {
  Input& input = engine.GetInput();
  SdlTextInput& keyboard = SdlTextInput::Installed();
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Text input gets the first look, and an event it takes reaches neither the key nor the
    // pointer handling.
    if (keyboard.Take(event)) continue;
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(engine, event.window);
        break;
      case SDL_MOUSEWHEEL:
        if (auto* ui = FindService<UiSystem>()) {
          const glm::vec2 mouse = pointers_.MousePosition();
          // The router gets y measured from the opposite edge: on a screen 1920 high, 100 becomes
          // 1820.
          ui->Router().Scroll({mouse.x, screen_.size.y - mouse.y}, {event.wheel.preciseX, event.wheel.preciseY});
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key gives one press and one release.
        if (!event.key.repeat) input.Push(KeyEvent{KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        break;
      default:
        if (const auto pointer = pointers_.Translate(event)) input.Push(*pointer);
    }
  }
  return open;
}

void SdlBackend::HandleWindowEvent(Engine& engine, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      FitScreen();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.SendAppFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may go to another window, so open presses are cancelled, and before the engine
      // hears of the lost focus.
      for (const PointerEvent& cancel : pointers_.CancelAll()) engine.GetInput().Push(cancel);
      engine.SendAppFocus(false);
      break;
    default:
      break;
  }
  // Checked after every window event, so minimising and restoring need no cases above. Comparing
  // with paused_ sends each change once.
  if (paused_ != window_->Minimized()) {
    paused_ = !paused_;
    engine.SendAppPause(paused_);
  }
}

// Run again when the window's size or display changes, as a new display can have another pixel
// density. The pointers get the same letterbox the renderer draws with, so touches land where
// things are seen.
void SdlBackend::FitScreen() {
  screen_ = Letterbox::Within(window_->PixelSize(), narrowest_, widest_);
  pointers_.SetWindow(window_->Size(), window_->PixelSize(), screen_);
}

void SdlBackend::Render(Engine& engine) {
  if (paused_) return;
  renderer_->DrawToWindow(engine, window_->PixelSize(), screen_);
  window_->Present();
}

double SdlBackend::RealSeconds() const { return MonotonicSeconds() - startSeconds_; }

void SdlBackend::WaitForNextFrame(double frameStartSeconds) {
  if (fps_ <= 0) return;
  // The start time must be on the clock of RealSeconds. At 50 fps a frame begun at 2.000 and
  // finished at 2.012 has 0.008 seconds left; a late frame gets a negative value and no sleep.
  const double left = frameStartSeconds + 1.0 / fps_ - RealSeconds();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

Texture SdlBackend::Capture(Engine& engine) { return renderer_->Capture(engine, window_->PixelSize(), screen_); }

bool SdlBackend::SaveScreenshot(const std::string& path) { return SavePng(Capture(Engine::Current()), path); }

TexturePtr SdlBackend::LoadPicture(const std::string& path) { return LoadPng(path); }

void SdlBackend::KeepScreenOn(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

bool SdlBackend::OpenCheckedUrl(const std::string& url) {
  // SDL hands the address to the desktop's opener as one argument; no shell reads it.
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error(std::string("OpenURL: ") + SDL_GetError());
  return false;
}

}  // namespace engine
