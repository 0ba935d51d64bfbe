/*
 * Describes a rectangle by its lower-left corner and size, and insets by their distance from each
 * edge. Both are plain values, and nothing keeps sizes positive: a negative width or height counts
 * as empty.
 */
#pragma once
// An axis-aligned rectangle, Y up.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return PointAt({0.5f, 0.5f}); }
  // (0, 0) is the bottom-left corner, (1, 1) the top-right one.
  glm::vec2 PointAt(glm::vec2 t) const { return {x + width * t.x, y + height * t.y}; }
  bool Empty() const { return width <= 0 || height <= 0; }
  // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
  // on a shared edge is not counted twice.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
  // Rectangles that do not meet give a negative size: x from 0 to 2 against 5 to 7 yields width
  // -3, which Empty reports.
  Rect Intersection(const Rect& o) const { return FromCorners(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
  bool operator==(const Rect&) const = default;
};

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;

  static Insets All(float v) { return {v, v, v, v}; }
  glm::vec2 Total() const { return {left + right, top + bottom}; }
};

}  // namespace engine
