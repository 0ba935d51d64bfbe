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

void LevelTurntableInMain::Build(engine::SceneObject& slot) {
  engine::Image* wheel = kit::Picture(slot, "Wheel", kit::Icon::Circle, {0, 10, 80, 80}, kit::kGold);
  kit::Picture(wheel->Object(), "Prize", kit::Icon::Gift, {0, 0, 44, 44});
  shell::MButton* button = kit::AsButton(wheel);
  engine::SceneObject* bar = kit::Node(slot, "Progress", {0, -38, 110, 26});
  engine::Image* fill = kit::ProgressBar(bar, "Bar", {0, 0, 110, 26}, kit::Tone::Purple);
  engine::Text* text = kit::Label(bar, "Count", "", {0, 0, 110, 26}, kit::Outlined(20));
  slot.AddComponent<LevelTurntableInMain>(text, fill, button);
}

void LevelTurntableInMain::OnCreated() {
  subscriber_.Subscribe<LevelTurntableOpenEvent>(this, [this] { ShowProgress(); });
  if (getButton_)
    getButton_->onClick.AddListener(this, [this] {
      if (isComplete_)
        engine::Service<play::ActivitiesPort>().ShowTurntable(shell::LayerEnum::Popup, [](bool) {});
    });
}

void LevelTurntableInMain::OnActivated() { ShowProgress(); }

void LevelTurntableInMain::ShowProgress() {
  const TurntableManager::LevelProgress progress = TurntableManager::Instance().GetCurrentLevelProgress();
  isComplete_ = progress.maxCount > 0 && progress.currentCount >= progress.maxCount;
  const int shown = std::clamp(progress.currentCount, 0, std::max(progress.maxCount, 0));
  if (progressText_) progressText_->SetText(foundation::Format("{0}/{1}", shown, progress.maxCount));
  if (progressImage_)
    progressImage_->SetFillAmount(progress.maxCount > 0 ? static_cast<float>(shown) / progress.maxCount : 0.f);
}

}  // namespace activities
