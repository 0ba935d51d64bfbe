#pragma once
// Helpers for scenery whose light is painted into its vertex colours.
#include "engine/scene3d/material.h"
#include "engine/scene3d/shapes.h"

namespace engine::art {

// An upright rectangle that faces +Z and fades from its bottom colour to its top colour.
Shape Panel(glm::vec2 low, glm::vec2 high, float z, const Color& bottom, const Color& top);
Color Shaded(const Color& color, float brightness);
MaterialPtr PaintedMaterial(Blend blend = Blend::Opaque);

}  // namespace engine::art
