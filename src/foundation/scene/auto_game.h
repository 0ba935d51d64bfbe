#pragma once
// Components of templates that do nothing in the running game.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/color.h"
#include "engine/component.h"
#include "foundation/scene/m_bezier.h"

namespace foundation {

class AutoGame : public engine::Component {};

// A drawing aid for scene editing.
class MBezierTest : public engine::Component {
 public:
  // The ends of the lines that an editor overlay draws from the origin.
  std::vector<glm::vec3> OverlayPoints() const { return MBezier::Creator({pos1, 0}, {pos2, 0}, {pos3, 0}, 200); }

  engine::Color sideColor;
  glm::vec2 pos1{0.f}, pos2{0.f}, pos3{0.f};
};

}  // namespace foundation
