/*
 * Schedules all slides of a run up front and keeps their alerts and tweens, so that Stop can end
 * them together.
 */
#include "screens/levelend/panel_carousel.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "foundation/time/time_manager.h"
#include "shell/widgets/transform_extend.h"

namespace screens {

using foundation::TimeManager;

// Stopping first keeps the alerts of an earlier run from mixing with the new ones.
void PanelCarousel::Run(const std::vector<engine::SceneObject*>& panels, bool slideFirstIn) {
  Stop();
  if (panels.empty()) return;
  if (slideFirstIn)
    Slide(nullptr, panels.front());
  else
    shell::TransformExtend::SetLocPosX(panels.front(), 0);
  // Delays count from the start of the run, not from the previous slide: three panels change at
  // 1.5 and 3 seconds.
  for (std::size_t i = 1; i < panels.size(); ++i) {
    const auto slide = [this, out = panels[i - 1], in = panels[i]] { Slide(out, in); };
    alerts_.push_back(TimeManager::Instance().SetupAlert(kWaitTime * static_cast<float>(i), panels[i], slide));
  }
}

void PanelCarousel::Stop() {
  // The time manager may already be gone, in which case there is no alert left to cancel.
  TimeManager* time = TimeManager::InstanceOrNull();
  for (int alert : std::exchange(alerts_, {}))
    if (time) time->CancelAlert(alert);
  for (const engine::Tween& slide : std::exchange(slides_, {})) slide.Kill(true);
}

void PanelCarousel::Slide(engine::SceneObject* out, engine::SceneObject* in) {
  shell::TransformExtend::SetLocPosX(in, kOffStage);
  slides_.push_back(engine::tween::LocalMoveX(out, -kOffStage, kMoveTime));
  slides_.push_back(engine::tween::LocalMoveX(in, 0, kMoveTime));
}

}  // namespace screens
