/*
 * Computes centred rectangles in whole window pixels, for one fixed aspect ratio or a permitted
 * range, and tests points against them.
 */
#include "engine/graphics/letterbox.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

Letterbox Letterbox::Fit(glm::ivec2 windowPixels, glm::ivec2 aspect) {
  // The tighter side decides: 1920x1200 at 16:9 gives min(120, 133.3) = 120, so size 1920x1080 and
  // origin (0, 60).
  const double scale = std::min(double(windowPixels.x) / aspect.x, double(windowPixels.y) / aspect.y);
  const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  const glm::ivec2 size(scaled(aspect.x), scaled(aspect.y));
  return {(windowPixels - size) / 2, size};
}

Letterbox Letterbox::Within(glm::ivec2 windowPixels, float narrowest, float widest) {
  // At least one pixel each way, so the division below never meets a zero height.
  const glm::ivec2 window = glm::max(windowPixels, 1);
  const double aspect = double(window.x) / window.y;
  glm::ivec2 size = window;
  if (aspect > widest) size.x = std::clamp(static_cast<int>(std::lround(window.y * double(widest))), 1, window.x);
  if (aspect < narrowest)
    size.y = std::clamp(static_cast<int>(std::lround(window.x / double(narrowest))), 1, window.y);
  return {(window - size) / 2, size};
}

// The right and bottom edges are outside.
bool Letterbox::Contains(glm::vec2 windowPixel) const {
  const glm::vec2 p = ToScreen(windowPixel);
  return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

}  // namespace engine
