#pragma once
// Points on quadratic and cubic Bezier curves.
#include <vector>

#include <glm/vec3.hpp>

namespace foundation {

class MBezier {
 public:
  using Point = glm::vec3;

  static Point GetPoint(float t, Point p0, Point p1, Point p2);
  static Point GetPoint(float t, Point p0, Point p1, Point p2, Point p3);

  // `vertexCount` + 1 points from start to end; only those two for a count below 2.
  static std::vector<Point> Creator(Point p0, Point p1, Point p2, int vertexCount);
  static std::vector<Point> Creator(Point p0, Point p1, Point p2, Point p3, int vertexCount);
  // The control points are relative to the start.
  static std::vector<Point> CreatorBy(Point p0, Point p1, Point p2, int vertexCount);
  static std::vector<Point> CreatorBy(Point p0, Point p1, Point p2, Point p3, int vertexCount);
};

}  // namespace foundation
