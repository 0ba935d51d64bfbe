#pragma once
// The wooden shelves.
#include <glm/vec2.hpp>

namespace engine {
class SceneObject;
}

namespace engine::art {

// Cubbies 4.5 wide that stand this far apart join into one cabinet.
inline constexpr glm::vec2 kShelfPitch{4.8f, 3.1f};
// The height of a cubby's opening, and how far its front edge lies before the front row.
inline constexpr float kShelfHeight = 2.75f;
inline constexpr float kShelfFront = 0.75f;

// Adds an open wooden box with room for two rows of goods. The cell's origin is the middle of the front row, on the
// floor of the box; `width` is the room between its sides.
void AddShelfCubby(SceneObject& cell, float width);

}  // namespace engine::art
