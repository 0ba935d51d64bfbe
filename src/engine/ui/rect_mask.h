#pragma once
#include "engine/ui/ui_component.h"

namespace engine {

// Clips the drawing and the touches of the nodes below to the screen bounds of its rectangle.
class RectMask final : public UiComponent {};

}  // namespace engine
