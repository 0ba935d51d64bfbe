/*
 * Builds its overlap tests on one segment crossing test and one point test. A polygon is checked
 * edge by edge, and a rectangle needs both tests.
 */
#include "foundation/helpers/intersection.h"

#include <algorithm>
#include <array>

namespace foundation::Util {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

bool InUnitRange(float value) { return value >= 0 && value <= 1; }

}  // namespace

bool Intersection::lineLine(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2) {
  const float d = Cross(a2 - a1, b2 - b1);
  // The quotients are the crossing's positions along b and then a. For (0,0)-(2,0) and
  // (1,-1)-(1,1), d is 4 and both are 0.5.
  return d != 0 && InUnitRange(Cross(a2 - a1, a1 - b1) / d) && InUnitRange(Cross(b2 - b1, a1 - b1) / d);
}

bool Intersection::linePolygon(glm::vec2 a1, glm::vec2 a2, Polygon b) {
  for (std::size_t i = 0; i < b.size(); ++i)
    if (lineLine(a1, a2, b[i], b[(i + 1) % b.size()])) return true;
  return false;
}

bool Intersection::pointInPolygon(glm::vec2 point, Polygon polygon) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const glm::vec2 to = polygon[i], from = polygon[j];
    // Counts edges to the right of the point; an odd count means inside. Horizontal edges fail the
    // first test, so the division never sees equal heights.
    if ((point.y < from.y) != (point.y < to.y) && point.x < to.x + (point.y - to.y) * (from.x - to.x) / (from.y - to.y))
      inside = !inside;
  }
  return inside;
}

bool Intersection::RectPolygon(const engine::Rect& a, Polygon b) {
  const std::array corners{a.Min(), a.PointAt({0, 1}), a.Max(), a.PointAt({1, 0})};
  for (std::size_t i = 0; i < corners.size(); ++i)
    if (linePolygon(corners[i], corners[(i + 1) % corners.size()], b)) return true;
  // With no edges crossing, one shape may still lie wholly within the other.
  return std::ranges::any_of(b, [&](glm::vec2 vertex) { return a.Contains(vertex); }) ||
         std::ranges::any_of(corners, [&](glm::vec2 corner) { return pointInPolygon(corner, b); });
}

}  // namespace foundation::Util
