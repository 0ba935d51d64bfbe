/*
 * Transforms axis-aligned boxes and intersects them with rays, one axis at a time.
 */
#include "engine/scene3d/bounds.h"

#include <algorithm>
#include <limits>

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  Bounds result{glm::vec3(matrix * glm::vec4(center, 1.f)), glm::vec3(0.f)};
  // Absolute values keep mirrored or rotated axes from cancelling out. A quarter turn about z
  // makes size (4, 2, 1) into (2, 4, 1).
  for (int axis = 0; axis < 3; ++axis) result.size += glm::abs(glm::vec3(matrix[axis])) * size[axis];
  return result;
}

std::optional<float> Bounds::Enter(const Ray& ray) const {
  const glm::vec3 low = Min() - ray.origin;
  const glm::vec3 high = Max() - ray.origin;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces hits only if it starts between them; dividing by 0 is
    // avoided.
    if (ray.direction[axis] == 0.f) {
      if (low[axis] > 0.f || high[axis] < 0.f) return {};
      continue;
    }
    const float a = low[axis] / ray.direction[axis];
    const float b = high[axis] / ray.direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // The ray is inside the box between the last entry and the first exit. A negative entry means
  // that it starts inside or has the box behind it.
  if (enter >= 0.f && enter <= leave) return enter;
  return {};
}

}  // namespace engine
