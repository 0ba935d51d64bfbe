#pragma once
// The desktop backend: an SDL window drawn with OpenGL. The game's screen is the whole window while its shape is one
// of a phone's, else the middle part of such a shape, with the scene's background drawn around it; WindowWidth,
// WindowHeight and pointer positions all refer to the game's screen, in pixels.
#include <memory>

#include "engine/backend.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/texture.h"
#include "engine/sdl/sdl_pointers.h"

namespace engine {

class GlRenderer;
class SdlWindow;

class SdlBackend final : public Backend {
 public:
  // Null, with the reason logged, when no window can be opened.
  static std::unique_ptr<SdlBackend> Create(const WindowConfig& config = {});
  SdlBackend(std::unique_ptr<SdlWindow> window, const WindowConfig& config);
  ~SdlBackend() override;

  bool Headless() const override { return false; }
  bool PollEvents(Engine& engine) override;
  void Render(Engine& engine) override;
  double RealSeconds() const override;
  void WaitForNextFrame(double frameStartSeconds) override;
  bool SaveScreenshot(const std::string& path) override;
  TexturePtr LoadPicture(const std::string& path) override;
  void KeepScreenOn(bool on) override;
  void SetTargetFrameRate(int fps) override { fps_ = fps; }
  int TargetFrameRate() const override { return fps_; }
  int WindowWidth() const override { return screen_.size.x; }
  int WindowHeight() const override { return screen_.size.y; }
  // The audio device is opened for the first sound.
  AudioOutput& Audio() override;

  // The picture of the whole window as the scene stands now.
  Texture Capture(Engine& engine);
  SdlWindow& Window() { return *window_; }

 protected:
  bool OpenCheckedUrl(const std::string& url) override;

 private:
  void FitScreen();
  void HandleWindowEvent(Engine& engine, const SDL_WindowEvent& event);

  std::unique_ptr<SdlWindow> window_;  // first: its context outlives every GL object
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<AudioOutput> audio_;
  SdlPointers pointers_;
  float narrowest_, widest_;
  Letterbox screen_;
  double startSeconds_;
  int fps_;
  bool paused_ = false;
};

}  // namespace engine
