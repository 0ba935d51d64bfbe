#include "engine/graphics/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(glm::ivec2 windowPixels, glm::ivec2 aspect) {
  const double scale = std::min(double(windowPixels.x) / aspect.x, double(windowPixels.y) / aspect.y);
  const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  const glm::ivec2 size(scaled(aspect.x), scaled(aspect.y));
  return {(windowPixels - size) / 2, size};
}

bool Letterbox::Contains(glm::vec2 windowPixel) const {
  const glm::vec2 p = ToScreen(windowPixel);
  return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y;
}

}  // namespace engine
