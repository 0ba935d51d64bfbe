#pragma once
// Panels that take turns in one window: each slides in from the right as the one before slides out to the left.
#include <vector>

#include "engine/scene_object.h"
#include "engine/tween/tween.h"

namespace screens {

class PanelCarousel {
 public:
  // Where a panel waits, as local x.
  static constexpr float kOffStage = 700;
  static constexpr double kMoveTime = 0.5;
  static constexpr float kWaitTime = 1.5f;

  // The first panel is in view at once, or slides in; the others follow kWaitTime apart and the last one stays.
  void Run(const std::vector<engine::SceneObject*>& panels, bool slideFirstIn);
  // A running slide jumps to its end.
  void Stop();

 private:
  void Slide(engine::SceneObject* out, engine::SceneObject* in);

  std::vector<int> alerts_;
  std::vector<engine::Tween> slides_;
};

}  // namespace screens
