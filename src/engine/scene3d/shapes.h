#pragma once
// Generated shapes. Colours are 0xRRGGBB.
#include <array>

#include "engine/scene3d/shape.h"

namespace engine::shapes {

// A point of a lathe's outline. Its colour holds from there up to the next point that names one.
struct ProfilePoint {
  float radius;
  float y;
  std::optional<uint32_t> color = {};
};

// Solids, centred on the origin.
Shape Box(glm::vec3 size, uint32_t color);
Shape RoundedBox(glm::vec3 size, float radius, uint32_t color);
Shape Sphere(float radius, uint32_t color, int segments = 12);
// A ring lying in the XZ plane.
Shape Torus(float radius, float thickness, uint32_t color, int segments = 14, int sides = 8);

// Solids standing on the origin.
Shape Cylinder(float radius, float height, uint32_t color, int segments = 12);
Shape Capsule(float radius, float height, uint32_t color, int segments = 8);
// An outline, listed bottom to top, turned round the Y axis; sharp bends stay sharp. With `stripe`, every other
// segment takes that colour.
Shape Lathe(const std::vector<ProfilePoint>& profile, int segments = 14, std::optional<uint32_t> stripe = {});

// Flat figures in the XY plane, facing +Z. An outline goes from +X towards +Y, all of it in sight of its mean point.
Shape Polygon(const std::vector<glm::vec2>& outline, uint32_t color);
Shape Ellipse(float halfWidth, float halfHeight, uint32_t color, int segments = 12);
Shape Star(float radius, uint32_t color, int points = 5);
// The polygon made `depth` thick, centred on z = 0.
Shape Prism(const std::vector<glm::vec2>& outline, float depth, uint32_t color);

// A flat quad whose colour runs between its corners; its front is that of its first three corners.
Shape Quad(const std::array<glm::vec3, 4>& corners, const std::array<Color, 4>& colors);

}  // namespace engine::shapes
