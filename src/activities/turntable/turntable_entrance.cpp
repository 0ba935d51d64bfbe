/*
 * Puts a plain wheel button into a slot that opens the turntable as a popup on each click, without
 * checking any progress itself.
 */
#include "activities/turntable/turntable_entrance.h"

#include "engine/services.h"
#include "play/ports/activities_port.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_manager.h"
#include "shell/widgets/m_button.h"

namespace activities {

TurntableEntrance* TurntableEntrance::Build(engine::SceneObject& slot) {
  shell::MButton* button = shell::kit::IconButton(slot, "Wheel", shell::kit::Icon::Circle, {0, 0, 100, 100});
  return slot.AddComponent<TurntableEntrance>(button);
}

void TurntableEntrance::OnCreated() {
  if (button_) button_->onClick.AddListener(this, [this] { OnClickButton(); });
}

void TurntableEntrance::OnClickButton() {
  // The callback is empty because nothing here depends on whether a video was watched.
  engine::Service<play::ActivitiesPort>().ShowTurntable(shell::LayerEnum::Popup, [](bool) {});
}

}  // namespace activities
