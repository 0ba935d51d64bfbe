#pragma once
// Widgets that hang on the front of a shelf.
#include "engine/scene_object.h"

namespace play {

inline constexpr float kShelfCanvasUnitsPerWorldUnit = 50;

// Makes a child of a shelf's cell a canvas that faces the player, centred `height` above the shelf's floor.
void MakeShelfCanvas(engine::SceneObject& root, float height);

}  // namespace play
