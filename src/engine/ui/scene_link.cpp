/*
 * Links screen points and the 3D scene through the main camera, looked up anew on each call;
 * without one both functions give an empty result.
 */
#include "engine/ui/scene_link.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene3d/camera.h"
#include "engine/scene3d/physics.h"
#include "engine/scene_object.h"

namespace engine {

std::optional<glm::mat4> SceneToScreenMatrix() {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  // Maps -1..1 to 0..size: 800 pixels wide, -1 gives 0 and 1 gives 800.
  const glm::vec3 half(camera->PixelSize() * 0.5f, 1.f);
  return glm::scale(glm::translate(glm::mat4(1.f), half), half) * camera->ProjectionMatrix() * camera->ViewMatrix();
}

SceneObject* PickSceneObject(glm::vec2 screenPoint) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const auto hit = Raycast(camera->ScreenPointToRay(screenPoint), camera->GetLens().farClip, camera->CullingMask());
  return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace engine
