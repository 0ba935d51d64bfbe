/*
 * Halves the mesh towards the rectangle's minimum edge and appends a reflected copy, per chosen
 * axis; with both axes the second pass doubles the first's result.
 */
#include "shell/widgets/ui_mirror.h"

namespace shell {

void UIMirror::ModifyMesh(engine::Graphic&, engine::UiMesh& mesh) {
  if (horizontal_) Mirror(mesh, 0);
  if (vertical_) Mirror(mesh, 1);
}

void UIMirror::Mirror(engine::UiMesh& mesh, int axis) const {
  const engine::Rect rect = RT().GetRect();
  // From 0 to 100, a vertex at 60 moves to 30 and its copy to 70.
  for (engine::UiVertex& vertex : mesh.vertices) vertex.position[axis] = (vertex.position[axis] + rect.Min()[axis]) / 2;
  engine::UiMesh copy = mesh;
  for (engine::UiVertex& vertex : copy.vertices)
    vertex.position[axis] = 2 * rect.Center()[axis] - vertex.position[axis];
  mesh.Append(copy);
}

}  // namespace shell
