/*
 * Turns a named alignment into a point of the unit square.
 */
#pragma once
#include <glm/vec2.hpp>

namespace engine {

// AlignmentPoint() depends on this order: rows from the top, each from left to right.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) for bottom-left to (1, 1) for top-right.
inline glm::vec2 AlignmentPoint(Alignment alignment) {
  // Right is 5: column 2 gives x = 1, row 1 gives y = 0.5.
  const int index = static_cast<int>(alignment);
  return {0.5f * static_cast<float>(index % 3), 1.f - 0.5f * static_cast<float>(index / 3)};
}

}  // namespace engine
