/*
 * Makes a scene object a world-space canvas at the shelf's front, so that widgets can be laid out
 * in canvas units.
 */
#include "play/views/widgets/shelf_canvas.h"

#include "engine/art/shelf_art.h"
#include "engine/ui/canvas.h"

namespace play {

void MakeShelfCanvas(engine::SceneObject& root, float height) {
  root.AddComponent<engine::Canvas>()->SetWorldSpace(true);
  engine::Transform& transform = root.GetTransform();
  transform.SetLocalPosition({0.f, height, engine::art::kShelfFront});
  transform.SetLocalEulerAngles({0.f, 180.f, 0.f});
  // 1 / 50 = 0.02, so a rect 75 units wide spans 1.5 world units.
  transform.SetLocalScale(glm::vec3(1 / kShelfCanvasUnitsPerWorldUnit));
}

}  // namespace play
