/*
 * Plays a one-second count from the previous level count to the current one on the same wheel look
 * home uses. The progress is read once at the start, and the frames only interpolate towards that
 * snapshot.
 */
#include "activities/turntable/level_turntable_progress.h"

#include <algorithm>
#include <cmath>

#include "activities/level_end_widgets.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "shell/widgets/m_button.h"

namespace activities {

void LevelTurntableProgress::Build(engine::SceneObject& slot) {
  slot.AddComponent<LevelTurntableProgress>(TurntableProgressLook::Build(slot));
}

void LevelTurntableProgress::OnStarted() {
  progress_ = TurntableManager::Instance().GetCurrentLevelProgress();
  isComplete_ = progress_.maxCount > 0 && progress_.currentCount >= progress_.maxCount;
  // With 3 of 5 levels passed the count starts at 2; with none passed it stays at 0.
  from_ = static_cast<float>(std::clamp(progress_.currentCount - 1, 0, std::max(progress_.maxCount, 0)));
  look_.Show(static_cast<int>(from_), progress_.maxCount);
  timer_ = 0;
  if (look_.button) look_.button->onClick.AddListener(this, [this] { OpenTurntableWhenDue(isComplete_); });
}

void LevelTurntableProgress::OnFrame() {
  // A negative timer means the count has not started or has already finished.
  if (timer_ < 0) return;
  // The cap makes the last step land exactly on the target. As the value is floored, a count from
  // 2 to 3 shows 2 until the full second is reached.
  timer_ = std::min(timer_ + static_cast<float>(Owner().Time().deltaTime), kCountSeconds);
  const float value = std::lerp(from_, static_cast<float>(std::min(progress_.currentCount, progress_.maxCount)),
                                timer_ / kCountSeconds);
  look_.Show(static_cast<int>(std::floor(value)), progress_.maxCount);
  if (timer_ >= kCountSeconds) timer_ = -1;
}

void LevelEndWidgets::ShowTurntableProgress(Slot& slot) {
  // Repeated calls for one slot must not stack a second wheel and counter.
  if (!slot.GetComponent<LevelTurntableProgress>()) LevelTurntableProgress::Build(slot);
}

}  // namespace activities
