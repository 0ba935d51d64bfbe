#pragma once
// No window: real time moves only by the steps given, pointer events are injected. The wall clock follows the
// steps too unless it is given one: the device's for a program, a hand-driven one for a test.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/input.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(int width = 720, int height = 1280) : width_(width), height_(height) {}

  bool Headless() const override { return true; }
  bool PollEvents(Engine& engine) override;
  void Render(Engine&) override {}
  double RealSeconds() const override { return realSeconds_; }
  double WallSeconds() const override { return wallClock_ ? wallClock_() : realSeconds_; }
  void SetWallClock(std::function<double()> clock) { wallClock_ = std::move(clock); }
  void WaitForNextFrame(double) override { realSeconds_ += 1.0 / fps_; }
  int WindowWidth() const override { return width_; }
  int WindowHeight() const override { return height_; }
  void SetTargetFrameRate(int fps) override { fps_ = fps; }
  int TargetFrameRate() const override { return fps_; }
  void KeepScreenOn(bool on) override { screenOn_ = on; }

  Insets SafeAreaInsets() const override { return safeAreaInsets_; }
  void SetSafeAreaInsets(Insets insets) { safeAreaInsets_ = insets; }
  void SetWindowSize(int width, int height) {
    width_ = width;
    height_ = height;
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
  int width_, height_;
  int fps_ = 60;
  bool screenOn_ = false;
  std::function<double()> wallClock_;
  double realSeconds_ = 0;
  std::deque<PointerEvent> pointers_;
  std::deque<KeyEvent> keys_;
};

}  // namespace engine
