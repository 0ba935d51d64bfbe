/*
 * Works out a camera's matrices and light, gathers one draw per material of each renderer it sees,
 * and sorts the draws by DrawOrder. The draws point at renderers and materials without owning
 * them, so a list must not outlive either.
 */
#include "engine/scene3d/scene_draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/scene_object.h"

namespace engine {
namespace {

// Declared in drawing order, since the tuples from DrawOrder compare this member first.
enum class Queue { Opaque, Blended, OutlineMask, OutlineFill };

std::tuple<Queue, int, float> DrawOrder(const SceneDraw& draw) {
  const Material& material = *draw.material;
  if (material.shading == Shading::OutlineMask) return {Queue::OutlineMask, 0, 0.f};
  if (material.shading == Shading::OutlineFill) return {Queue::OutlineFill, 0, 0.f};
  if (material.blend == Blend::Opaque) return {Queue::Opaque, 0, draw.depth};
  // The sorting order outranks depth. Depth is negated to put the far one first: 5 and 2 become -5
  // and -2.
  return {Queue::Blended, material.sortingOrder, -draw.depth};
}

}  // namespace

void SceneDrawList::Collect(const Camera& camera) {
  const glm::mat4 view = camera.ViewMatrix();
  viewProjection = camera.ProjectionMatrix() * view;
  toViewer = -camera.ScreenPointToRay(camera.PixelSize() * 0.5f).direction;

  const auto& lights = DirectionalLight::AllActive();
  if (lights.empty()) {
    lighting = {};
    // Without a light the direction is fixed relative to the camera and turns with it.
    toLight = camera.Object().GetTransform().WorldRotation() * glm::normalize(glm::vec3(-0.45f, 0.55f, -0.75f));
  } else {
    lighting = lights.front()->GetLighting();
    toLight = -lights.front()->Object().GetTransform().Forward();
  }

  draws.clear();
  for (const Renderer* renderer : Renderer::AllActive()) {
    const Mesh* mesh = renderer->SharedMesh().get();
    if (!mesh || mesh->indices.empty() || !(camera.CullingMask() & MaskOf(renderer->Object().Layer()))) continue;
    const glm::mat4 world = renderer->Object().GetTransform().WorldMatrix();
    const float depth = (view * (world * glm::vec4(mesh->GetBounds().center, 1.f))).z;
    for (const MaterialPtr& material : renderer->SharedMaterials())
      draws.push_back({renderer, material.get(), world, depth});
  }
  // A renderer's opaque materials share one depth and so tie; the stable sort keeps them in the
  // order they were given.
  std::ranges::stable_sort(draws, {}, DrawOrder);
}

}  // namespace engine
