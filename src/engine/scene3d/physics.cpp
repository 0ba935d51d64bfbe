/*
 * Casts world-space rays at the active box colliders by taking each ray into the collider's local
 * space, where its box lies along the axes. Both queries rely on Cast for the layer and distance
 * tests; RaycastAll stops once the span is full, while Raycast has to try every active collider.
 */
#include "engine/scene3d/physics.h"

#include "engine/scene_object.h"

namespace engine {
namespace {

std::optional<RaycastHit> Cast(const Ray& ray, BoxCollider& collider, float maxDistance, LayerMask layers) {
  if (!(layers & MaskOf(collider.Object().Layer()))) return {};
  const glm::mat4 toWorld = collider.Object().GetTransform().WorldMatrix();
  // A flattened transform has no inverse and a zero direction has no unit vector, so both count as
  // a miss.
  if (glm::determinant(toWorld) == 0.f || ray.direction == glm::vec3(0.f)) return {};

  // The direction keeps its world length, so distances along the local ray are world distances.
  const Ray world{ray.origin, glm::normalize(ray.direction)};
  // Under a scale of 2 the unit direction becomes 0.5 long locally, so a face 3 local units away
  // is entered at 6, its world distance.
  const glm::mat4 toLocal = glm::inverse(toWorld);
  const std::optional<float> distance =
      collider.Box().Enter({toLocal * glm::vec4(world.origin, 1.f), toLocal * glm::vec4(world.direction, 0.f)});
  if (!distance || *distance > maxDistance) return {};
  return RaycastHit{&collider, world.PointAt(*distance), *distance};
}

}  // namespace

std::size_t RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers) {
  std::size_t count = 0;
  for (BoxCollider* collider : BoxCollider::AllActive()) {
    if (count == hits.size()) break;
    if (auto hit = Cast(ray, *collider, maxDistance, layers)) hits[count++] = std::move(*hit);
  }
  return count;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (BoxCollider* collider : BoxCollider::AllActive()) {
    auto hit = Cast(ray, *collider, maxDistance, layers);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
  }
  return nearest;
}

}  // namespace engine
