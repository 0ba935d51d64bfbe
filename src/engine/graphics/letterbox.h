#pragma once
// The part of a window the game is shown in: the largest centred rectangle of the game's aspect ratio.
#include <glm/vec2.hpp>

namespace engine {

struct Letterbox {
  glm::ivec2 origin{0};  // pixels from the window's top left
  glm::ivec2 size{1};

  static Letterbox Fit(glm::ivec2 windowPixels, glm::ivec2 aspect);
  // A window pixel as a pixel of the game's screen; both have their origin at the top left.
  glm::vec2 ToScreen(glm::vec2 windowPixel) const { return windowPixel - glm::vec2(origin); }
  bool Contains(glm::vec2 windowPixel) const;
};

}  // namespace engine
