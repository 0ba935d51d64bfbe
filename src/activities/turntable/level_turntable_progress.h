#pragma once
// The victory dialog's wheel progress: counts up from one level short to the levels now passed toward the wheel.
#include "activities/turntable/level_turntable_in_main.h"

namespace activities {

class LevelTurntableProgress final : public engine::Component {
 public:
  static constexpr float kCountSeconds = 1;

  explicit LevelTurntableProgress(TurntableProgressLook look) : look_(look) {}
  static void Build(engine::SceneObject& slot);

  void OnStarted() override;
  void OnFrame() override;

 private:
  TurntableProgressLook look_;
  TurntableManager::LevelProgress progress_;
  float from_ = 0, timer_ = -1;
  bool isComplete_ = false;
};

}  // namespace activities
