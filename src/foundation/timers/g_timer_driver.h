#pragma once
// The persistent component that steps GTimer and measures the time spent in the background.
#include "engine/component.h"

namespace foundation {

class GTimerDriver : public engine::Component {
 public:
  // The first driver; a later one destroys its own object.
  static GTimerDriver* instance();

  void OnCreated() override;
  void OnFrame() override;
  void OnAppPaused(bool paused) override;

 private:
  int pauseSeconds_ = 0;
};

}  // namespace foundation
