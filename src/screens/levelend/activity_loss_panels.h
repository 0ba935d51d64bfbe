#pragma once
// The panels that show what the player loses in the running activities by giving up a level.
#include <vector>

#include "engine/ui/text.h"

namespace screens {

struct ActivityLossPanels {
  // Adds the panels to a carousel's window, all off stage.
  static ActivityLossPanels Build(engine::SceneObject& window);

  // Fills and shows those that apply, and gives them in the order of their turns.
  std::vector<engine::SceneObject*> Fill() const;

  engine::Handle<engine::SceneObject> medalTipOne, medalTipTwo, goldBlockRoot, roadToRichesRoot;
  engine::Handle<engine::Text> goldBlockText, goldBlockCountText;
};

}  // namespace screens
