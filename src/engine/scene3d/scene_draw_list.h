#pragma once
// What one camera draws, in drawing order, with everything a backend needs to draw it.
#include <vector>

#include "engine/scene3d/camera.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/renderer.h"

namespace engine {

struct SceneDraw {
  const Renderer* renderer;
  const Material* material;
  glm::mat4 world;
  float depth;  // of the mesh's centre, in front of the camera
};

struct SceneDrawList {
  glm::mat4 viewProjection{1.f};
  glm::vec3 toViewer{0.f};
  glm::vec3 toLight{0.f};
  Lighting lighting;
  // Opaque near to far, blended far to near, then the outline masks and the outline fills.
  std::vector<SceneDraw> draws;

  // Replaces the contents with the active renderers on the camera's layers.
  void Collect(const Camera& camera);
};

}  // namespace engine
