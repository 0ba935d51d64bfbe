/*
 * Holds a renderer's mesh and materials, and swaps shared materials for private ones only when
 * they are asked for.
 */
#include "engine/scene3d/renderer.h"

#include "engine/scene_object.h"

namespace engine {

Renderer::Renderer(MeshPtr mesh, MaterialPtr material) : mesh_(std::move(mesh)) { SetMaterials({std::move(material)}); }

Bounds Renderer::WorldBounds() const {
  return (mesh_ ? mesh_->GetBounds() : Bounds{}).Transformed(Object().GetTransform().WorldMatrix());
}

const std::vector<MaterialPtr>& Renderer::Materials() {
  for (MaterialPtr& material : materials_)
    if (!material->instance) material = material->Instantiate();
  return materials_;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
  materials_ = std::move(materials);
  // Materials and the draw list's sorting dereference entries unchecked, so no null may stay.
  std::erase(materials_, nullptr);
}

// Materials runs first, so the front entry read afterwards is already the private one.
Material* Renderer::OwnMaterial() { return Materials().empty() ? nullptr : materials_.front().get(); }

}  // namespace engine
