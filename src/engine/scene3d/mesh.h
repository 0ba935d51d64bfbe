#pragma once
// Indexed triangles. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/color.h"
#include "engine/scene3d/bounds.h"

namespace engine {

struct Vertex {
  glm::vec3 position{0.f};
  glm::vec3 normal{0.f, 0.f, 1.f};
  glm::vec2 uv{0.f};
  Color color;
};

class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // Texture-coordinate channel 3: empty or one per vertex. Outlines grow along it.
  std::vector<glm::vec3> uv3;

  // Call after changing a mesh that was already drawn or measured.
  void MarkChanged() { ++version_; }
  uint32_t Version() const { return version_; }
  const Bounds& GetBounds() const;

 private:
  uint32_t version_ = 1;
  mutable uint32_t boundsVersion_ = 0;
  mutable Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
