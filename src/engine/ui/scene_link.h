#pragma once
// What the UI needs of the 3D scene behind it, seen through the main camera.
#include <glm/mat4x4.hpp>

#include <optional>

namespace engine {

class SceneObject;

// World to homogeneous screen coordinates; nothing without a camera.
std::optional<glm::mat4> SceneToScreenMatrix();
// The object of the nearest collider under the point, or null.
SceneObject* PickSceneObject(glm::vec2 screenPoint);

}  // namespace engine
