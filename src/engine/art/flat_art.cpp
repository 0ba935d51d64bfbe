/*
 * Makes colour-faded panels, shaded colours and an unlit material for painted scenery.
 */
#include "engine/art/flat_art.h"

namespace engine::art {

Shape Panel(glm::vec2 low, glm::vec2 high, float z, const Color& bottom, const Color& top) {
  // Corners run counterclockwise seen from +Z, and the colours follow the same order.
  return shapes::Quad({{{low, z}, {high.x, low.y, z}, {high, z}, {low.x, high.y, z}}}, {bottom, bottom, top, top});
}

Color Shaded(const Color& color, float brightness) { return (color * brightness).WithAlpha(color.a); }

MaterialPtr PaintedMaterial(Blend blend) {
  auto material = std::make_shared<Material>();
  material->name = "Painted";
  material->shading = Shading::Unlit;
  material->blend = blend;
  return material;
}

}  // namespace engine::art
