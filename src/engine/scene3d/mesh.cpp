/*
 * Measures a mesh's box on demand and keeps it until MarkChanged moves the version on, so repeated
 * calls cost one comparison. An empty mesh gets a box of no size at the origin.
 */
#include "engine/scene3d/mesh.h"

namespace engine {

const Bounds& Mesh::GetBounds() const {
  if (boundsVersion_ == version_) return bounds_;
  boundsVersion_ = version_;
  glm::vec3 low = vertices.empty() ? glm::vec3(0.f) : vertices.front().position;
  glm::vec3 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  bounds_ = {(low + high) * 0.5f, high - low};
  return bounds_;
}

}  // namespace engine
