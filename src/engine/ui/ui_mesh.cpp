/*
 * Collects vertices and the triangles that index them. Indices count from the start of the whole
 * mesh, so methods that add vertices shift their indices by the number already there.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void UiMesh::AddQuad(const std::array<UiVertex, 4>& corners) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Two triangles that share the diagonal from the first corner to the third: after 4 vertices, 4
  // 5 6 and 6 7 4.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UiMesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
  // Bottom-left, top-left, top-right, bottom-right, each with the matching corner of the picture.
  AddQuad({{{rect.Min(), color, uv.Min()},
            {{rect.x, rect.YMax()}, color, {uv.x, uv.YMax()}},
            {rect.Max(), color, uv.Max()},
            {{rect.XMax(), rect.y}, color, {uv.XMax(), uv.y}}}});
}

void UiMesh::Append(const UiMesh& other) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const uint32_t index : other.indices) indices.push_back(first + index);
}

}  // namespace engine
