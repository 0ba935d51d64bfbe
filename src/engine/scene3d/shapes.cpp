/*
 * Generates coloured shapes from a few builders: Lathe turns an outline round the Y axis, Polygon
 * fans a flat outline out from its mean point, and SixSides makes a box from a recipe for one
 * side. The round solids only describe a profile; RingsOf turns it into rings with normals, and
 * Sweep joins those into triangles. The order of points and corners matters throughout, because it
 * decides which way the triangles face.
 */
#include "engine/scene3d/shapes.h"

#include <numbers>

namespace engine::shapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A bend of 45 degrees has a cosine of 0.71 and is smoothed; one of 90 degrees has 0 and stays
// sharp.
constexpr float kSharpBend = 0.55f;  // cosine; faces that meet at a wider angle keep their own normals

// A circle of a lathe: radius and height, and the normal in the same plane.
struct Ring {
  glm::vec2 at, normal;
  uint32_t color;

  bool operator==(const Ring&) const = default;
};

glm::vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Two rings for each stretch of the outline.
std::vector<Ring> RingsOf(const std::vector<ProfilePoint>& profile) {
  // Even entries begin a stretch and odd ones end it, which Sweep relies on. Four points give
  // three stretches and six rings.
  std::vector<Ring> rings;
  uint32_t color = 0xFFFFFF;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    color = profile[i].color.value_or(color);
    const glm::vec2 from(profile[i].radius, profile[i].y), to(profile[i + 1].radius, profile[i + 1].y);
    // The stretch's direction given a quarter turn: going straight up, (0, 1), yields (1, 0), away
    // from the axis. Neighbouring points must differ, as a stretch without length has no normal.
    const glm::vec2 normal = glm::normalize(glm::vec2(to.y - from.y, from.x - to.x));
    glm::vec2 start = normal;
    // At a soft bend the ring that ends one stretch and the ring that begins the next get the same
    // averaged normal, so light runs smoothly across.
    if (!rings.empty() && glm::dot(rings.back().normal, normal) > kSharpBend)
      start = rings.back().normal = glm::normalize(rings.back().normal + normal);
    rings.push_back({from, start, color});
    rings.push_back({to, normal, color});
  }
  // Where a dome or a cap meets the axis the normal is made exactly vertical, so all columns agree
  // at the pole. A steep cone's tip has a flatter normal and keeps it.
  for (Ring& ring : rings)
    if (ring.at.x == 0.f && std::abs(ring.normal.y) > 0.8f) ring.normal = {0.f, glm::sign(ring.normal.y)};
  return rings;
}

// The part of a lathe that `count` of its segments make, beginning with segment `first`.
Shape Sweep(const std::vector<Ring>& rings, int first, int count, int segments) {
  Mesh mesh;
  const uint32_t columns = count + 1;
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const Ring& ring = rings[i];
    // A start ring equal to the end ring before it adds no vertices; the next ring then joins
    // straight onto that earlier row. A difference in normal or colour keeps both rows.
    if (i % 2 == 0 && i > 0 && ring == rings[i - 1]) continue;
    const auto upper = static_cast<uint32_t>(mesh.vertices.size());
    for (uint32_t column = 0; column < columns; ++column) {
      // The remainder sends the last column of a full turn back to angle 0, so it lands exactly on
      // the first and leaves no gap from rounding.
      const glm::vec2 out = OnCircle(2 * kPi * ((first + column) % segments) / segments);
      mesh.vertices.push_back({{ring.at.x * out.y, ring.at.y, ring.at.x * out.x},
                               {ring.normal.x * out.y, ring.normal.y, ring.normal.x * out.x},
                               {},
                               Color::Hex(ring.color)});
    }
    if (i % 2 == 0) continue;
    // Joins this row to the one before it, `columns` vertices back: with four segments, top 5 and
    // bottom 0 give (0, 1, 6) and (0, 6, 5). A triangle with two corners on the axis would have no
    // area and is left out.
    for (uint32_t top = upper; top < upper + count; ++top) {
      const uint32_t bottom = top - columns;
      if (rings[i - 1].at.x > 0.f) mesh.indices.insert(mesh.indices.end(), {bottom, bottom + 1, top + 1});
      if (ring.at.x > 0.f) mesh.indices.insert(mesh.indices.end(), {bottom, top + 1, top});
    }
  }
  return Shape(std::move(mesh));
}

// Appends the arc of `steps` pieces round `center` between two angles; an end on the axis lies exactly on it.
void AddArc(std::vector<ProfilePoint>& profile, glm::vec2 center, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const glm::vec2 point = center + OnCircle(glm::mix(from, to, float(i) / steps)) * radius;
    // The cosine of a quarter turn is not quite 0 in floats, while RingsOf and Sweep compare the
    // radius with exactly 0.
    profile.push_back({point.x < 1e-5f ? 0.f : point.x, point.y});
  }
}

// The six sides of a box; `side` makes the one that faces +Z for a box of the given size. The axes are swapped
// rather than turned, so that the sides meet exactly.
Shape SixSides(glm::vec3 size, const std::function<Shape(glm::vec3)>& side) {
  const auto rolled = [](const glm::vec3& v) { return glm::vec3(v.y, v.z, v.x); };
  Shape box;
  // Each round adds two opposite sides, then rolls all that is built so far along with the size.
  // For a size of (1, 2, 3) the sides are made at z = 3, 1 and 2, and after three rolls everything
  // is back on its own axes.
  for (int axis = 0; axis < 3; ++axis, size = rolled(size)) {
    const Shape front = side(size);
    box = (box + front + front.Scaled(1.f, 1.f, -1.f)).Edited([&](Vertex& vertex) {
      vertex.position = rolled(vertex.position);
      vertex.normal = rolled(vertex.normal);
    });
  }
  return box;
}

Shape PlainQuad(const std::array<glm::vec3, 4>& corners, uint32_t color) {
  return Quad(corners, {}).Painted(Color::Hex(color));
}

}  // namespace

Shape Box(glm::vec3 size, uint32_t color) {
  return SixSides(size * 0.5f, [color](glm::vec3 h) {
    return PlainQuad({{{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}}}, color);
  });
}

Shape RoundedBox(glm::vec3 size, float radius, uint32_t color) {
  // `radius` may be at most half the shortest side; beyond that `inner` turns negative and
  // opposite sides cross.
  return SixSides(size * 0.5f - radius, [radius, color](glm::vec3 inner) {
    // A flat middle with a rim that bends half-way round to the neighbouring sides.
    constexpr std::array<float, 4> kSide{-1, -1, 1, 1}, kBend{-1, 0, 0, 1};
    Mesh mesh;
    // A grid of 4 by 4 vertices. Columns 0 and 1 start from the same inner corner and differ only
    // in their normals; the outer one leans 45 degrees, just as the neighbouring side's rim does,
    // so the two meet without a gap.
    for (uint32_t i = 0; i < 16; ++i) {
      const uint32_t x = i % 4, y = i / 4;
      const glm::vec3 normal = glm::normalize(glm::vec3(kBend[x], kBend[y], 1.f));
      mesh.vertices.push_back(
          {inner * glm::vec3(kSide[x], kSide[y], 1.f) + normal * radius, normal, {}, Color::Hex(color)});
      if (x < 3 && y < 3) mesh.indices.insert(mesh.indices.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
    }
    return Shape(std::move(mesh));
  });
}

Shape Sphere(float radius, uint32_t color, int segments) {
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0.f, 0.f}, radius, -kPi / 2, kPi / 2, std::max(4, segments * 2 / 3));
  return Lathe(profile, segments).Painted(Color::Hex(color));
}

Shape Torus(float radius, float thickness, uint32_t color, int segments, int sides) {
  std::vector<ProfilePoint> profile;
  // One full circle, from under the tube's centre outwards, over the top and back along the
  // inside. `thickness` has to stay below `radius` to keep the tube off the axis.
  AddArc(profile, {radius, 0.f}, thickness, -kPi / 2, kPi * 3 / 2, sides);
  return Lathe(profile, segments).Painted(Color::Hex(color));
}

Shape Cylinder(float radius, float height, uint32_t color, int segments) {
  // The bends are right angles, so the caps and the wall keep separate normals.
  return Lathe({{0.f, 0.f, color}, {radius, 0.f}, {radius, height}, {0.f, height}}, segments);
}

Shape Capsule(float radius, float height, uint32_t color, int segments) {
  std::vector<ProfilePoint> profile;
  const int steps = segments > 8 ? 3 : 2;
  AddArc(profile, {0.f, radius}, radius, -kPi / 2, 0.f, steps);
  // The step from the first arc's end to this one's start forms the straight wall: for radius 0.5
  // and height 2 it runs from 0.5 to 1.5.
  AddArc(profile, {0.f, height - radius}, radius, 0.f, kPi / 2, steps);
  return Lathe(profile, segments).Painted(Color::Hex(color));
}

Shape Lathe(const std::vector<ProfilePoint>& profile, int segments, std::optional<uint32_t> stripe) {
  const std::vector<Ring> rings = RingsOf(profile);
  if (!stripe) return Sweep(rings, 0, segments, segments);
  Shape all;
  // Segments are swept one at a time because neighbours that shared vertices could not differ in
  // colour. With an odd count the first and last segments, which touch, both keep the profile's
  // colours.
  for (int i = 0; i < segments; ++i) {
    const Shape segment = Sweep(rings, i, 1, segments);
    all += i % 2 ? segment.Painted(Color::Hex(*stripe)) : segment;
  }
  return all;
}

Shape Polygon(const std::vector<glm::vec2>& outline, uint32_t color) {
  Mesh mesh;
  const auto count = static_cast<uint32_t>(outline.size());
  glm::vec2 mean(0.f);
  for (uint32_t i = 0; i < count; ++i) {
    mean += outline[i] / float(count);
    mesh.vertices.push_back({{outline[i], 0.f}, {0.f, 0.f, 1.f}, {}, Color::Hex(color)});
    // `count` is the index of the mean point, which is added only after the loop so that the
    // outline keeps indices from 0. The remainder closes the fan: a square ends with (4, 3, 0).
    mesh.indices.insert(mesh.indices.end(), {count, i, (i + 1) % count});
  }
  mesh.vertices.push_back({{mean, 0.f}, {0.f, 0.f, 1.f}, {}, Color::Hex(color)});
  return Shape(std::move(mesh));
}

Shape Ellipse(float halfWidth, float halfHeight, uint32_t color, int segments) {
  std::vector<glm::vec2> outline;
  for (int i = 0; i < segments; ++i)
    outline.push_back(OnCircle(2 * kPi * i / segments) * glm::vec2(halfWidth, halfHeight));
  return Polygon(outline, color);
}

Shape Star(float radius, uint32_t color, int points) {
  std::vector<glm::vec2> outline;
  // Tips and notches alternate, beginning with a tip straight up; five points make ten corners, 36
  // degrees apart.
  for (int i = 0; i < points * 2; ++i)
    outline.push_back(OnCircle(kPi / 2 + kPi * i / points) * (i % 2 ? radius * 0.48f : radius));
  return Polygon(outline, color);
}

Shape Prism(const std::vector<glm::vec2>& outline, float depth, uint32_t color) {
  const float z = depth / 2;
  const Shape face = Polygon(outline, color).At(0.f, 0.f, z);
  Shape prism = face + face.Scaled(1.f, 1.f, -1.f);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    // Each wall has its own vertices and flat normal. This corner order faces it outwards when the
    // outline runs from +X towards +Y.
    prism += PlainQuad({{{from, z}, {from, -z}, {to, -z}, {to, z}}}, color);
  }
  return prism;
}

Shape Quad(const std::array<glm::vec3, 4>& corners, const std::array<Color, 4>& colors) {
  Mesh mesh;
  // The fourth corner gets this normal too, so it should lie in the plane of the first three,
  // which must not be in one line.
  const glm::vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
  for (std::size_t i = 0; i < corners.size(); ++i) mesh.vertices.push_back({corners[i], normal, {}, colors[i]});
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return Shape(std::move(mesh));
}

}  // namespace engine::shapes
