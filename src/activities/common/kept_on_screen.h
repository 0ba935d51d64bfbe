#pragma once
// Where a tip's bubble may stand: inside its screen, a margin from each edge.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace activities {

// `place`, from the screen's middle, moved so that a bubble of `size` stays inside a screen of `screen`.
inline glm::vec2 KeptOnScreen(glm::vec2 place, glm::vec2 screen, glm::vec2 size) {
  constexpr float kMargin = 12;
  const glm::vec2 room = glm::max((screen - size) / 2.f - kMargin, 0.f);
  return glm::clamp(place, -room, room);
}

}  // namespace activities
