/*
 * Shows a prop's icon flying between two objects and then runs the caller's callback. The two ends
 * are worked out first, then the item is created under the root, given its icon and sent off;
 * landing runs the callback and removes it.
 */
#include "online/team/team_utils.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "play/props/prop_icon.h"
#include "shell/widgets/fly_item.h"

namespace online {

void TeamUtils::ShowFlayItemAnim(engine::SceneObject& root, const engine::SceneObject& origin,
                                 const engine::SceneObject& destination, data::PropID propID,
                                 std::function<void()> callback) {
  auto& resources = engine::Service<engine::Resources>();
  const engine::Transform& space = root.GetTransform();
  // Both ends are turned into the root's space because the item is its child. They are plain
  // values from here on, so the origin may go away during the flight.
  const glm::vec3 from = space.InverseTransformPoint(origin.GetTransform().WorldPosition());
  const glm::vec3 to = space.InverseTransformPoint(destination.GetTransform().WorldPosition());
  engine::SceneObject* item = resources.Instantiate(kFlyItemPath, &root);
  auto* flyItem = item ? item->GetComponent<shell::FlyItem>() : nullptr;
  // Without the item nothing flies, and what it would have shown happens at once.
  if (!flyItem) {
    // The object can exist without a FlyItem on it; it would otherwise stay on the screen.
    if (item) item->Owner().Destroy(item);
    if (callback) callback();
    return;
  }
  if (auto* image = item->GetComponent<engine::Image>()) image->SetSprite(play::PropIcon(propID));
  // The depth is set to 0, which keeps the flight in the root's plane.
  flyItem->Fly2D(&root, {from.x, from.y, 0}, {to.x, to.y, 0},
                 [handle = engine::Handle(item), callback = std::move(callback)] {
                   if (callback) callback();
                   // A handle and not a pointer: the item may already be gone by now, for instance
                   // through the callback just run.
                   if (handle) handle->Owner().Destroy(handle.Get());
                 });
}

}  // namespace online
