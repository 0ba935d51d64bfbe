/*
 * Converts between the game's screen and the window around it, in pixels and in clip space, with y
 * pointing up. The results let a pass draw in the screen's own coordinates while the viewport
 * spans the whole window.
 */
#include "engine/sdl/gl_pass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Rect GlSurround::WindowOnScreen() const {
  return {-float(screen.x), -float(screen.y), float(window.size.x), float(window.size.y)};
}

glm::mat4 GlSurround::FromScreenClip() const {
  const glm::vec2 window(this->window.size);
  const glm::vec2 scale = glm::vec2(screenSize) / window;
  // Example across: a screen 800 wide at x = 0 in a window 1000 wide has scale 0.8 and offset 800
  // / 1000 - 1 = -0.2, so its clip edges -1 and 1 land on -1 and 0.6.
  const glm::vec2 offset = (glm::vec2(screenSize) + 2.f * glm::vec2(screen)) / window - 1.f;
  return glm::scale(glm::translate(glm::mat4(1.f), {offset, 0.f}), {scale, 1.f});
}

glm::vec4 GlSurround::ScreenPixelsToClip() const {
  const glm::vec2 window(this->window.size);
  // The first two numbers scale and the last two shift. With a window 1000 wide and the screen at
  // x = 100, pixel 0 lands on 200 / 1000 - 1 = -0.8.
  return {2.f / window, 2.f * glm::vec2(screen) / window - 1.f};
}

}  // namespace engine
