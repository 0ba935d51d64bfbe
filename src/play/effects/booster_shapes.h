#pragma once
// The models of the boosters. They face +Z.
#include "engine/scene3d/shape.h"

namespace play {

// Both about 3 units across, centred on the origin.
engine::Shape AlarmClockShape();
engine::Shape StarShape();
// Heads for -X; the origin is the middle of the basket's floor.
engine::Shape ShoppingCarShape();

}  // namespace play
