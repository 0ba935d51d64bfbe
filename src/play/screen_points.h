#pragma once
// Where things of the 3D scene appear on the HUD.
#include "engine/scene3d/camera.h"
#include "engine/scene_object.h"

namespace play {

// The point of the node's rectangle that covers a world point, as the main camera sees it.
inline glm::vec2 WorldToLocalPoint(engine::SceneObject& node, const glm::vec3& world) {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? node.MakeRect().ScreenToLocal(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

}  // namespace play
