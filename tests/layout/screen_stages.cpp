/*
 * Finds a layer's content, presses buttons and waits on conditions for the stages and the sweep,
 * answering null or false where there is nothing to find.
 */
#include "layout/screen_stages.h"

#include "shell/ui/layer_manager.h"
#include "shell/widgets/m_button.h"
#include "support/pointer_driver.h"

namespace layout {

engine::SceneObject* ContentOf(int layer) {
  const shell::LayerControllerBase* controller = shell::LayerManager::Instance().GetLayerController(layer);
  const shell::LayerContent* content = controller ? controller->CurrentContent() : nullptr;
  return content ? &content->Object() : nullptr;
}

bool Press(std::string_view pathEnd) {
  engine::SceneObject* node = testing_support::FindNode(pathEnd);
  auto* button = node ? node->GetComponent<shell::MButton>() : nullptr;
  return button && button->ClickSelf();
}

bool WaitUntil(const Wait& wait, const std::function<bool()>& condition, double maxSeconds) {
  // The condition is tested before the first wait, so one that already holds costs no game time.
  for (double waited = 0; !condition(); waited += 1.0 / 60) {
    if (waited > maxSeconds) return false;
    wait(1.0 / 60);
  }
  return true;
}

}  // namespace layout
