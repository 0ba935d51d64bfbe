#pragma once
// Rays and axis-aligned boxes.
#include <optional>

#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};

  glm::vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Bounds {
  glm::vec3 center{0.f};
  glm::vec3 size{0.f};

  glm::vec3 Min() const { return center - size * 0.5f; }
  glm::vec3 Max() const { return center + size * 0.5f; }
  // The smallest box around this one after a transformation.
  Bounds Transformed(const glm::mat4& matrix) const;
  // Where the ray enters the box, in lengths of its direction; none when it misses or starts inside.
  std::optional<float> Enter(const Ray& ray) const;
};

}  // namespace engine
