/*
 * Computes where a backdrop picture lies when it is spread over the whole window.
 */
#include "engine/ui/backdrop.h"

#include <algorithm>

namespace engine {

Rect Backdrop::OverWindow(const Rect& shown, const Rect& window) const {
  if (shown.width <= 0 || shown.height <= 0 || fit_ == Fit::Stretch) return window;
  // The larger ratio leaves no gap: 100x200 over 300x200 scales by 3 to 300x600, centred, with 200
  // cut off above and below.
  const float scale = std::max(window.width / shown.width, window.height / shown.height);
  const glm::vec2 size = glm::vec2(shown.width, shown.height) * scale;
  return {window.Center().x - size.x / 2, window.Center().y - size.y / 2, size.x, size.y};
}

}  // namespace engine
