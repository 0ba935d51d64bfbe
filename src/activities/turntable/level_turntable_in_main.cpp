/*
 * Draws the wheel with its progress bar and keeps home's copy of it up to date. The builder
 * creates the nodes and returns pointers to the three parts that change, which the component keeps
 * as handles. Activation and the open event both lead to ShowProgress, which reads the manager
 * again and stores whether the wheel is due, and a click goes by that stored answer.
 */
#include "activities/turntable/level_turntable_in_main.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "play/ports/activities_port.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_manager.h"
#include "shell/widgets/m_button.h"

namespace activities {

namespace kit = shell::kit;

LevelTurntableInMain::LevelTurntableInMain(engine::Text* progressText, engine::Image* progressImage,
                                           shell::MButton* getButton)
    : progressText_(progressText), progressImage_(progressImage), getButton_(getButton) {}

TurntableProgressLook TurntableProgressLook::Build(engine::SceneObject& slot) {
  // The wheel stands on its progress bar.
  engine::Image* wheel = kit::Picture(slot, "Wheel", kit::Icon::Circle, {0, 12, 76, 76}, kit::kGold);
  kit::Picture(wheel->Object(), "Prize", kit::Icon::Gift, {0, 0, 42, 42});
  shell::MButton* button = kit::AsButton(wheel);
  engine::SceneObject* bar = kit::Node(slot, "Progress", {0, -40, 110, 26});
  engine::Image* fill = kit::ProgressBar(bar, "Bar", {0, 0, 110, 26}, kit::Tone::Purple);
  engine::Text* text = kit::Label(bar, "Count", "", {0, 0, 110, 26}, kit::Outlined(20));
  return {text, fill, button};
}

void TurntableProgressLook::Show(int shown, int max) const {
  if (text) text->SetText(foundation::Format("{0}/{1}", shown, max));
  // A maximum of 0 gives an empty bar instead of a division by zero; 3 of 5 fills it to 0.6.
  if (fill) fill->SetFillAmount(max > 0 ? std::clamp(static_cast<float>(shown) / max, 0.f, 1.f) : 0.f);
}

void OpenTurntableWhenDue(bool complete) {
  // A click before the progress is complete does nothing.
  if (complete) engine::Service<play::ActivitiesPort>().ShowTurntable(shell::LayerEnum::Popup, [](bool) {});
}

void LevelTurntableInMain::Build(engine::SceneObject& slot) {
  const TurntableProgressLook look = TurntableProgressLook::Build(slot);
  slot.AddComponent<LevelTurntableInMain>(look.text, look.fill, look.button);
}

void LevelTurntableInMain::OnCreated() {
  subscriber_.Subscribe<LevelTurntableOpenEvent>(this, [this] { ShowProgress(); });
  // The listener reads isComplete_ at the time of the click, so it follows every later
  // ShowProgress without being added again.
  if (getButton_)
    getButton_->onClick.AddListener(this, [this] { OpenTurntableWhenDue(isComplete_); });
}

void LevelTurntableInMain::OnActivated() { ShowProgress(); }

void LevelTurntableInMain::ShowProgress() {
  const TurntableManager::LevelProgress progress = TurntableManager::Instance().GetCurrentLevelProgress();
  // Without the first test, a progress of 0 of 0 would count as complete.
  isComplete_ = progress.maxCount > 0 && progress.currentCount >= progress.maxCount;
  // Levels beyond the goal are not shown: 7 of 5 reads "5/5". The inner max keeps the upper bound
  // from falling below the lower one, which std::clamp requires.
  const int shown = std::clamp(progress.currentCount, 0, std::max(progress.maxCount, 0));
  TurntableProgressLook{progressText_.Get(), progressImage_.Get(), getButton_.Get()}.Show(shown, progress.maxCount);
}

}  // namespace activities
