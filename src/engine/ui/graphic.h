#pragma once
// Base of everything a canvas draws. The mesh is made anew for each drawn frame, so nothing needs marking dirty.
#include <memory>

#include "engine/color.h"
#include "engine/ui/ui_component.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Texture;

enum class UiMaterial { Default, Grey, Additive };

class Graphic : public UiComponent {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Whether it catches touches (at any opacity).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  UiMaterial GetMaterial() const { return material_; }
  void SetMaterial(UiMaterial material) { material_ = material; }

  // The graphic's own mesh with the node's enabled mesh effects applied in component order.
  void BuildMesh(UiMesh& mesh);

  // Adds the triangles; by default the rectangle in the graphic's colour.
  virtual void PopulateMesh(UiMesh& mesh);
  // Adds the shape widened by `width`; false when the graphic cannot do that itself.
  virtual bool PopulateOutline(UiMesh& /*mesh*/, float /*width*/, Color /*color*/) { return false; }
  // Null: plain white.
  virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
  // Asked for touches inside the rectangle.
  virtual bool AcceptsPoint(glm::vec2 /*local*/) const { return true; }

 private:
  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;
  UiMaterial material_ = UiMaterial::Default;
};

// Changes the mesh of the graphic on the same node.
class MeshEffect : public UiComponent {
 public:
  virtual void ModifyMesh(Graphic& graphic, UiMesh& mesh) = 0;
};

}  // namespace engine
