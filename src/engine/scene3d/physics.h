#pragma once
// Box colliders and ray casts against them. Nothing is simulated.
#include <span>

#include "engine/scene3d/bounds.h"
#include "engine/scene3d/layers.h"
#include "engine/scene3d/listed_component.h"

namespace engine {

// A box in its object's local space, on its object's layer.
class BoxCollider : public ListedComponent<BoxCollider> {
 public:
  explicit BoxCollider(const Bounds& box = {glm::vec3(0.f), glm::vec3(1.f)}) : box_(box) {}

  const Bounds& Box() const { return box_; }
  void SetBox(const Bounds& box) { box_ = box; }
  // Rays hit triggers like any other collider.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger) { trigger_ = trigger; }

 private:
  Bounds box_;
  bool trigger_ = false;
};

struct RaycastHit {
  Handle<BoxCollider> collider;  // null in an empty hit
  glm::vec3 point{0.f};          // in world space
  float distance = 0.f;
};

// Fills `hits` with the active colliders the ray enters within `maxDistance`, in the order they were activated, and
// returns how many. A collider the ray starts inside is not hit.
std::size_t RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers = kAllLayers);
// The nearest hit; of several equally near, the first.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

}  // namespace engine
