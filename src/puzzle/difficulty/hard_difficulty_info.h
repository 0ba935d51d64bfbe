#pragma once
#include "engine/component.h"

namespace puzzle {

// A marker that templates may put on the scene objects of a hard level; it has no behaviour.
class HardDifficultyInfo : public engine::Component {};

}  // namespace puzzle
