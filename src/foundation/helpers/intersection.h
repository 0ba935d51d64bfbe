#pragma once
// Overlap tests in the plane. Polygons are closed.
#include <span>

#include "engine/rect.h"

namespace foundation::Util {

class Intersection {
 public:
  using Polygon = std::span<const glm::vec2>;

  // Touching end points count; parallel segments never meet.
  static bool lineLine(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2);
  static bool linePolygon(glm::vec2 a1, glm::vec2 a2, Polygon b);
  static bool pointInPolygon(glm::vec2 point, Polygon polygon);
  static bool RectPolygon(const engine::Rect& a, Polygon b);
};

}  // namespace foundation::Util
