#pragma once
// The triangles of one graphic, in its node's own space.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/rect.h"

namespace engine {

// Texture coordinates run from (0, 0) at the picture's bottom-left to (1, 1) at its top-right.
struct UiVertex {
  glm::vec2 position{0.f};
  Color color{1, 1, 1, 1};
  glm::vec2 uv{0.f};
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear();
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // Corners in order around the quad.
  void AddQuad(const std::array<UiVertex, 4>& corners);
  void AddRect(const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
  void Append(const UiMesh& other);
};

}  // namespace engine
