/*
 * Makes a graphic's mesh and passes it through the mesh effects on its node, each working on what
 * the one before left.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::BuildMesh(UiMesh& mesh) {
  mesh.Clear();
  PopulateMesh(mesh);
  // With nothing to draw, the effects are not run.
  if (mesh.vertices.empty()) return;
  for (const auto& component : Object().Components()) {
    if (component.get() == this || !component->Enabled()) continue;
    if (auto* effect = dynamic_cast<MeshEffect*>(component.get())) effect->ModifyMesh(*this, mesh);
  }
}

void Graphic::PopulateMesh(UiMesh& mesh) { mesh.AddRect(RT().GetRect(), color_); }

}  // namespace engine
