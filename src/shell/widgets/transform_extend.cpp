/*
 * Changes a node's position or scale by reading the whole vector, replacing x and y and writing it
 * back with the old z.
 */
#include "shell/widgets/transform_extend.h"

#include "engine/engine.h"

namespace shell {

void TransformExtend::SetLocPos(Node node, float x, float y) {
  engine::Transform& transform = node.object.GetTransform();
  transform.SetLocalPosition({x, y, transform.LocalPosition().z});
}

void TransformExtend::SetPos(Node node, float x, float y) {
  engine::Transform& transform = node.object.GetTransform();
  transform.SetWorldPosition({x, y, transform.WorldPosition().z});
}

void TransformExtend::SetScale(Node node, float scale) {
  engine::Transform& transform = node.object.GetTransform();
  transform.SetLocalScale({scale, scale, transform.LocalScale().z});
}

engine::Graphic* TransformExtend::SetAlpha(engine::Graphic* graphic, float alpha) {
  graphic->SetAlpha(alpha);
  // Returns the graphic it was given, so the call can be chained; it must not be null.
  return graphic;
}

// Destruction goes through the engine that owns the node.
void TransformExtend::DestroySelf(Node node) { node.object.Owner().Destroy(&node.object); }

}  // namespace shell
