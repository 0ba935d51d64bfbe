#pragma once
// The part of a window the game is shown in.
#include <glm/vec2.hpp>

namespace engine {

struct Letterbox {
  glm::ivec2 origin{0};  // pixels from the window's top left
  glm::ivec2 size{1};

  // The largest centred rectangle of the aspect ratio.
  static Letterbox Fit(glm::ivec2 windowPixels, glm::ivec2 aspect);
  // The whole window when its width over height lies between the two; otherwise the largest centred rectangle of
  // the nearer one.
  static Letterbox Within(glm::ivec2 windowPixels, float narrowest, float widest);
  // A window pixel as a pixel of the game's screen; both have their origin at the top left.
  glm::vec2 ToScreen(glm::vec2 windowPixel) const { return windowPixel - glm::vec2(origin); }
  bool Contains(glm::vec2 windowPixel) const;
  bool Covers(glm::ivec2 windowPixels) const { return origin == glm::ivec2(0) && size == windowPixels; }
};

}  // namespace engine
