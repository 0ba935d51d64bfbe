/*
 * Builds shapes by wrapping one distance function in another. A combined or transformed shape
 * captures copies of its operands, so it owns its whole tree and outlives the parts it was made
 * from. Distances are worked out when the finished shape is called: the call runs down the tree,
 * where moves, turns and folds change the point on the way in, and unions, growth and outlines
 * change the distance on the way out. The free functions at the end supply the leaves, and the
 * path helpers serve lines and polygons.
 */
#include "shell/kit/art/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace shell::kit::art {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

Point Polar(float radius, float degrees) {
  return {radius * std::cos(degrees * kRadiansPerDegree), radius * std::sin(degrees * kRadiansPerDegree)};
}

// Compares squared distances and takes one root at the end. Two equal neighbouring points give
// 0/0; the resulting NaN fails the comparison below, so that segment is skipped.
float DistanceToPath(const std::vector<Point>& path, float x, float y) {
  float nearest = std::numeric_limits<float>::max();
  for (const Point *a = path.data(), *last = a + path.size() - 1; a != last; ++a) {
    const float ex = a[1].x - a->x, ey = a[1].y - a->y, px = x - a->x, py = y - a->y;
    const float along = (px * ex + py * ey) / (ex * ex + ey * ey);
    // Clamping keeps the nearest spot on the segment: from (0, 0) to (10, 0), the point (13, 4)
    // gives along 1.3, t 1 and a distance of 5.
    const float t = along < 0 ? 0 : along > 1 ? 1 : along;
    const float squared = (px - ex * t) * (px - ex * t) + (py - ey * t) * (py - ey * t);
    if (squared < nearest) nearest = squared;
  }
  return std::sqrt(nearest);
}

// Counts the edges crossed by a ray going right from the point; an odd count means inside. The
// ring must end with a copy of its first point, or the closing edge is missed. Horizontal edges
// fail the first test, so the division by their zero height is not reached.
bool Encloses(const std::vector<Point>& ring, float x, float y) {
  bool inside = false;
  for (const Point *a = ring.data(), *last = a + ring.size() - 1; a != last; ++a)
    if ((a->y > y) != (a[1].y > y) && x < a->x + (y - a->y) * (a[1].x - a->x) / (a[1].y - a->y)) inside = !inside;
  return inside;
}

}  // namespace

Shape Shape::operator|(const Shape& other) const {
  return Shape([a = *this, other](float x, float y) { return std::min(a(x, y), other(x, y)); });
}

Shape Shape::operator&(const Shape& other) const {
  return Shape([a = *this, other](float x, float y) { return std::max(a(x, y), other(x, y)); });
}

// Negating a distance swaps inside and outside, so this keeps what lies in the first shape and
// outside the other.
Shape Shape::operator-(const Shape& other) const {
  return Shape([a = *this, other](float x, float y) { return std::max(a(x, y), -other(x, y)); });
}

Shape Shape::Grown(float by) const {
  return Shape([a = *this, by](float x, float y) { return a(x, y) - by; });
}

// The band is centred on the outline: a circle of radius 44 with an edge of 10 covers radii 39 to
// 49.
Shape Shape::Edge(float width) const {
  return Shape([a = *this, width](float x, float y) { return std::abs(a(x, y)) - width / 2; });
}

Shape Shape::Moved(float dx, float dy) const {
  return Shape([a = *this, dx, dy](float x, float y) { return a(x - dx, y - dy); });
}

// Turns the sampled point the opposite way, with cosine and sine worked out once. At 90 degrees,
// the point (0, 1) is looked up at (1, 0).
Shape Shape::Turned(float degrees) const {
  return Shape(
      [a = *this, u = Polar(1, degrees)](float x, float y) { return a(x * u.x + y * u.y, y * u.x - x * u.y); });
}

// The result is multiplied back to stay a distance in the new size: a circle of radius 5 scaled by
// 2 is asked at x = 14 for 7, gets 2 and returns 4.
Shape Shape::Scaled(float factor) const {
  return Shape([a = *this, factor](float x, float y) { return a(x / factor, y / factor) * factor; });
}

Shape Shape::Mirrored() const {
  return Shape([a = *this](float x, float y) { return std::min(a(x, y), a(-x, y)); });
}

// Folds the point's angle into the sector centred on the right, so the shape is evaluated once
// whatever the count. With 8 copies the sector is 45 degrees, and a point at 100 degrees is read
// at 10. Parts of the shape beyond half a sector are cut off.
Shape Shape::Around(int count) const {
  return Shape([a = *this, sector = 360.f / count](float x, float y) {
    const Point folded = Polar(Length(x, y), std::remainder(std::atan2(y, x) / kRadiansPerDegree, sector));
    return a(folded.x, folded.y);
  });
}

Shape Circle(float cx, float cy, float radius) {
  return Shape([=](float x, float y) { return Length(x - cx, y - cy) - radius; });
}

// An estimate that is zero on the rim and exact when both radii are equal. At the centre the slope
// is zero, so the smaller radius is used instead of dividing.
Shape Ellipse(float cx, float cy, float radiusX, float radiusY) {
  return Shape([=](float x, float y) {
    const float u = (x - cx) / radiusX, v = (y - cy) / radiusY;
    const float level = Length(u, v), slope = Length(u / radiusX, v / radiusY);
    return slope > 0 ? level * (level - 1) / slope : -std::min(radiusX, radiusY);
  });
}

Shape Box(float cx, float cy, float width, float height, float cornerRadius) {
  return Shape([=](float x, float y) {
    // Measured from the box shrunk by the corner radius; both are positive just in the corner
    // areas. For a 62 x 62 box with radius 20, the point (23, 27) gives 12 and 16, length 20, and
    // so lies on the outline.
    const float dx = std::abs(x - cx) - width / 2 + cornerRadius, dy = std::abs(y - cy) - height / 2 + cornerRadius;
    return (dx > 0 && dy > 0 ? Length(dx, dy) : std::max(dx, dy)) - cornerRadius;
  });
}

Shape Line(std::vector<Point> points, float width) {
  return Shape([path = std::move(points), width](float x, float y) { return DistanceToPath(path, x, y) - width / 2; });
}

Shape Polygon(std::vector<Point> points) {
  // Closes the ring for both helpers; there must be at least one point to copy.
  points.push_back(points.front());
  return Shape([ring = std::move(points)](float x, float y) {
    return DistanceToPath(ring, x, y) * (Encloses(ring, x, y) ? -1 : 1);
  });
}

Shape Arc(float radius, float from, float to, float width) {
  return Shape([=, start = Polar(radius, from), end = Polar(radius, to)](float x, float y) {
    // The remainder brings the angle from the arc's middle into -180 to 180, so arcs may pass the
    // seam of atan2. From 80 to 360 the middle is 220: a point at -10 is 130 off, within the half
    // span of 140. Beyond the span, the distance to the nearer tip gives round ends.
    const float offMiddle = std::remainder(std::atan2(y, x) / kRadiansPerDegree - (from + to) / 2, 360.f);
    if (std::abs(offMiddle) <= (to - from) / 2) return std::abs(Length(x, y) - radius) - width / 2;
    const Point& tip = offMiddle < 0 ? start : end;
    return Length(x - tip.x, y - tip.y) - width / 2;
  });
}

Shape Star(int tips, float outerRadius, float innerRadius) {
  std::vector<Point> points;
  // Outer and inner points alternate, starting straight up; 4 tips give steps of 45 degrees.
  for (int i = 0; i < 2 * tips; ++i) points.push_back(Polar(i % 2 ? innerRadius : outerRadius, 90 + i * 180.f / tips));
  return Polygon(std::move(points));
}

}  // namespace shell::kit::art
