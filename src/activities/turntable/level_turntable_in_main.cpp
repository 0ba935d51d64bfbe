#include "activities/turntable/level_turntable_in_main.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "play/ports/activities_port.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_manager.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/m_button.h"

namespace activities {

namespace kit = shell::kit;

LevelTurntableInMain::LevelTurntableInMain(engine::Text* progressText, engine::Image* progressImage,
                                           shell::MButton* getButton)
    : progressText_(progressText), progressImage_(progressImage), getButton_(getButton) {}

TurntableProgressLook TurntableProgressLook::Build(engine::SceneObject& slot) {
  using Cell = shell::EntranceCell;
  engine::Image* wheel = kit::Picture(slot, "Wheel", kit::Icon::Wheel, Cell::kButton);
  shell::MButton* button = kit::AsButton(wheel);
  const kit::Place bar{Cell::kPlate.x, Cell::kPlate.y, Cell::kPlate.width, 24};
  engine::SceneObject* node = kit::Node(slot, "Progress", bar);
  engine::Image* fill = kit::ProgressBar(node, "Bar", {0, 0, bar.width, bar.height}, kit::Tone::Purple);
  engine::Text* text = kit::Label(node, "Count", "", {0, 0, bar.width, bar.height}, kit::Outlined(Cell::kLabelSize));
  return {text, fill, button};
}

void TurntableProgressLook::Show(int shown, int max) const {
  if (text) text->SetText(foundation::Format("{0}/{1}", shown, max));
  if (fill) fill->SetFillAmount(max > 0 ? std::clamp(static_cast<float>(shown) / max, 0.f, 1.f) : 0.f);
}

void OpenTurntableWhenDue(bool complete) {
  if (complete) engine::Service<play::ActivitiesPort>().ShowTurntable(shell::LayerEnum::Popup, [](bool) {});
}

void LevelTurntableInMain::Build(engine::SceneObject& slot) {
  const TurntableProgressLook look = TurntableProgressLook::Build(slot);
  slot.AddComponent<LevelTurntableInMain>(look.text, look.fill, look.button);
}

void LevelTurntableInMain::OnCreated() {
  subscriber_.Subscribe<LevelTurntableOpenEvent>(this, [this] { ShowProgress(); });
  if (getButton_)
    getButton_->onClick.AddListener(this, [this] { OpenTurntableWhenDue(isComplete_); });
}

void LevelTurntableInMain::OnActivated() { ShowProgress(); }

void LevelTurntableInMain::ShowProgress() {
  const TurntableManager::LevelProgress progress = TurntableManager::Instance().GetCurrentLevelProgress();
  isComplete_ = progress.maxCount > 0 && progress.currentCount >= progress.maxCount;
  const int shown = std::clamp(progress.currentCount, 0, std::max(progress.maxCount, 0));
  TurntableProgressLook{progressText_.Get(), progressImage_.Get(), getButton_.Get()}.Show(shown, progress.maxCount);
}

}  // namespace activities
