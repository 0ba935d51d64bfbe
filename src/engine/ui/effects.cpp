/*
 * Puts tinted, shifted copies of a graphic's mesh before the mesh itself in triangle order: the
 * copies go into a fresh mesh, the original is appended, and the result is moved back to the
 * caller.
 */
#include "engine/ui/effects.h"

namespace engine {

void ColoredEffect::AddCopy(UiMesh& target, const UiMesh& source, glm::vec2 offset) const {
  const std::size_t first = target.vertices.size();
  target.Append(source);
  for (std::size_t i = first; i < target.vertices.size(); ++i) {
    UiVertex& vertex = target.vertices[i];
    vertex.position += offset;
    // Alphas multiply, so an effect of 0.5 on a vertex of 0.5 gives 0.25.
    vertex.color = color_.WithAlpha(color_.a * vertex.color.a);
  }
}

void Shadow::ModifyMesh(Graphic&, UiMesh& mesh) {
  UiMesh result;
  AddCopy(result, mesh, EffectDistance());
  result.Append(mesh);
  mesh = std::move(result);
}

void Outline::ModifyMesh(Graphic& graphic, UiMesh& mesh) {
  const glm::vec2 reach = glm::abs(EffectDistance());
  // PopulateOutline takes its colour directly, without AddCopy, so the graphic's alpha is
  // multiplied in here.
  const Color color = EffectColor().WithAlpha(EffectColor().a * graphic.Alpha());
  UiMesh result;
  if (!graphic.PopulateOutline(result, glm::max(reach.x, reach.y), color))
    for (const glm::vec2 corner : {glm::vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) AddCopy(result, mesh, reach * corner);
  result.Append(mesh);
  mesh = std::move(result);
}

}  // namespace engine
