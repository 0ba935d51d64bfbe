#pragma once
// No window: real time moves only by the steps given, pointer events are injected. The wall clock follows the
// steps too unless it is given one: the device's for a program, a hand-driven one for a test. Its window size is
// that of the window the game would have: WindowWidth and WindowHeight give the game's screen in it, as on the
// desktop, and pointer positions are points of that screen.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/graphics/letterbox.h"
#include "engine/input.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(int width = 720, int height = 1280) { SetWindowSize(width, height); }

  bool Headless() const override { return true; }
  bool PollEvents(Engine& engine) override;
  void Render(Engine&) override {}
  double RealSeconds() const override { return realSeconds_; }
  double WallSeconds() const override { return wallClock_ ? wallClock_() : realSeconds_; }
  void SetWallClock(std::function<double()> clock) { wallClock_ = std::move(clock); }
  void WaitForNextFrame(double) override { realSeconds_ += 1.0 / fps_; }
  int WindowWidth() const override { return screen_.size.x; }
  int WindowHeight() const override { return screen_.size.y; }
  // The game's screen in the window.
  const Letterbox& Screen() const { return screen_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }
  int TargetFrameRate() const override { return fps_; }
  void KeepScreenOn(bool on) override { screenOn_ = on; }

  Insets SafeAreaInsets() const override { return safeAreaInsets_; }
  void SetSafeAreaInsets(Insets insets) { safeAreaInsets_ = insets; }
  void SetWindowSize(int width, int height) {
    const WindowConfig shapes;
    screen_ = Letterbox::Within({width, height}, shapes.narrowestAspect, shapes.widestAspect);
  }

  void AdvanceRealTime(double seconds) { realSeconds_ += seconds; }
  void Inject(const PointerEvent& e) { pointers_.push_back(e); }
  void Inject(const KeyEvent& e) { keys_.push_back(e); }
  bool ScreenKeptOn() const { return screenOn_; }
  // The addresses that OpenURL let through, oldest first.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 protected:
  bool OpenCheckedUrl(const std::string& url) override {
    openedUrls_.push_back(url);
    return true;
  }

 private:
  std::vector<std::string> openedUrls_;
  Insets safeAreaInsets_;
  Letterbox screen_;
  int fps_ = 60;
  bool screenOn_ = false;
  std::function<double()> wallClock_;
  double realSeconds_ = 0;
  std::deque<PointerEvent> pointers_;
  std::deque<KeyEvent> keys_;
};

}  // namespace engine
