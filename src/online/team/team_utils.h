#pragma once
// Flies a prop icon across a team screen when gold or energy is earned.
#include <functional>

#include "data/prop_id.h"

namespace engine {
class SceneObject;
}

namespace online {

class TeamUtils {
 public:
  static constexpr const char* kFlyItemPath = "Effect/Prop";

  // From the origin's to the destination's position, in the root's space; the item goes when it lands.
  static void ShowFlayItemAnim(engine::SceneObject& root, const engine::SceneObject& origin,
                               const engine::SceneObject& destination, data::PropID propID,
                               std::function<void()> callback = nullptr);
};

}  // namespace online
