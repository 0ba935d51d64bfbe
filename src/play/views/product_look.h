#pragma once
// The materials of a product's 3D object: its tint, its row's lighting, and its gold or question-mark dress.
#include <vector>

#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/sprite_renderer.h"
#include "engine/scene_object.h"

namespace play {

class ProductLook {
 public:
  ProductLook() = default;
  explicit ProductLook(engine::SceneObject& object);

  // Multiplies the colours the object was dressed with.
  void SetColor(const engine::Color& color);
  void SetRow(bool front);
  // The largest extent along z of its renderers, in world units.
  float Depth() const;

  void SetQuestionMarkBlock();
  // Gives the object its own materials back, in a puff.
  void Reveal();
  void ClearQuestionMarkBlock();

  void SetGold();
  void SetGoldInfo(int hitPoint);
  void SetGoldLightEffect(int hitPoint);

 private:
  struct Part {
    engine::Handle<engine::MeshRenderer> renderer;
    engine::Color originColor;
    std::vector<engine::MaterialPtr> originMaterials = {};  // kept while it wears the question mark's
  };

  engine::MeshRenderer* RootRenderer() const;
  glm::vec3 RootMeshSize() const;

  engine::Handle<engine::SceneObject> object_;
  std::vector<Part> parts_;  // the root's first

  std::optional<engine::Color> questionMarkBlockColor_;  // set while it is dressed as a block
  engine::Handle<engine::SceneObject> questionMark_;
  engine::Handle<engine::SpriteRenderer> sign_;
  engine::Color signColor_;

  engine::MaterialPtr goldMaterial_;
  engine::Handle<engine::SceneObject> goldLightEffect_;
};

}  // namespace play
