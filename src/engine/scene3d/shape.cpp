/*
 * Builds geometry by copying: each step that places, turns or paints returns a changed copy and
 * leaves its source alone, while += appends in place. Changes to single vertices go through
 * Edited; turning and scaling go through Transformed, which also corrects normals and winding.
 * WithDecal projects a figure along Z onto the front of the shape.
 */
#include "engine/scene3d/shape.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kDecalLift = 0.034f;

// Twice the signed area of the three points in the XY plane, positive when they run from +X
// towards +Y: (0, 0), (1, 0), (0, 1) gives 1.
float Cross(const glm::vec3& from, const glm::vec3& to, const glm::vec3& point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// The point of the mesh furthest along +Z at the x and y of `point`.
std::optional<Vertex> FrontSurfaceAt(const Mesh& mesh, const glm::vec3& point) {
  std::optional<Vertex> front;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[i]];
    const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
    const float area = Cross(a.position, b.position, c.position);
    // Drops triangles that face away from +Z or stand edge-on, which also keeps the divisions
    // below clear of zero.
    if (area < 1e-7f) continue;
    // Each weight is the share of the area opposite its corner, and the three add up to 1. The
    // small negative allowance below keeps a point on a shared edge from slipping between two
    // triangles.
    const float u = Cross(b.position, c.position, point) / area;
    const float v = Cross(c.position, a.position, point) / area;
    const float w = 1.f - u - v;
    if (u < -1e-4f || v < -1e-4f || w < -1e-4f) continue;
    const glm::vec3 position = a.position * u + b.position * v + c.position * w;
    if (!front || position.z > front->position.z)
      front = Vertex{position, glm::normalize(a.normal * u + b.normal * v + c.normal * w), {}, {}};
  }
  return front;
}

}  // namespace

Shape Shape::At(float x, float y, float z) const {
  return Edited([&](Vertex& vertex) { vertex.position += glm::vec3(x, y, z); });
}

Shape Shape::Turned(float x, float y, float z) const {
  // glm::rotate multiplies on the right, so the turn added last is the first to reach a vertex.
  glm::mat4 matrix = glm::rotate(glm::mat4(1.f), glm::radians(y), {0.f, 1.f, 0.f});
  matrix = glm::rotate(matrix, glm::radians(x), {1.f, 0.f, 0.f});
  return Transformed(glm::rotate(matrix, glm::radians(z), {0.f, 0.f, 1.f}));
}

Shape Shape::Scaled(float x, float y, float z) const { return Transformed(glm::scale(glm::mat4(1.f), {x, y, z})); }

Shape Shape::Paired() const { return *this + Scaled(-1.f, 1.f, 1.f); }

Shape Shape::Around(int count) const {
  Shape all;
  for (int i = 0; i < count; ++i) all += Turned(0.f, 360.f * i / count, 0.f);
  return all;
}

Shape Shape::Painted(const Color& color) const {
  return Edited([&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::Edited(const std::function<void(Vertex&)>& edit) const {
  Shape result = *this;
  for (Vertex& vertex : result.mesh_.vertices) edit(vertex);
  return result;
}

Shape Shape::WithDecal(const Shape& figure) const {
  return *this + figure.Edited([this](Vertex& vertex) {
    const std::optional<Vertex> surface = FrontSurfaceAt(mesh_, vertex.position);
    // A vertex with no surface at its x and y keeps its own place and normal.
    if (!surface) return;
    vertex.position = surface->position + surface->normal * kDecalLift;
    vertex.normal = surface->normal;
  });
}

Shape& Shape::operator+=(const Shape& other) {
  // Taken before the vertices are added: after 4 existing vertices, the indices 0, 1, 2 of `other`
  // become 4, 5, 6.
  const auto base = static_cast<uint32_t>(mesh_.vertices.size());
  mesh_.vertices.insert(mesh_.vertices.end(), other.mesh_.vertices.begin(), other.mesh_.vertices.end());
  for (uint32_t index : other.mesh_.indices) mesh_.indices.push_back(base + index);
  return *this;
}

Shape Shape::Transformed(const glm::mat4& matrix) const {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals at right angles to their faces under uneven scaling. It
  // needs an invertible matrix, so no axis may be scaled to 0.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  Shape result = Edited([&](Vertex& vertex) {
    vertex.position = linear * vertex.position;
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  });
  std::vector<uint32_t>& indices = result.mesh_.indices;
  // Mirroring turns triangles inside out. Swapping two corners, (0, 1, 2) to (1, 0, 2), brings
  // their fronts outside again.
  if (glm::determinant(linear) < 0.f)
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  return result;
}

}  // namespace engine
