#pragma once
// Base of everything cameras draw: a mesh, drawn whole once with each of its materials in order.
#include "engine/scene3d/listed_component.h"
#include "engine/scene3d/material.h"
#include "engine/scene3d/mesh.h"

namespace engine {

class Renderer : public ListedComponent<Renderer> {
 public:
  const MeshPtr& SharedMesh() const { return mesh_; }
  Bounds WorldBounds() const;

  // The materials as they were given; changing one changes every renderer that shares it.
  const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
  // The renderer's own materials: each one still shared is replaced by a private copy first.
  const std::vector<MaterialPtr>& Materials();
  // Null entries are left out.
  void SetMaterials(std::vector<MaterialPtr> materials);
  // The first of SharedMaterials and of Materials; null when there is none.
  Material* SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front().get(); }
  Material* OwnMaterial();

 protected:
  Renderer(MeshPtr mesh, MaterialPtr material);

  MeshPtr mesh_;

 private:
  std::vector<MaterialPtr> materials_;
};

}  // namespace engine
