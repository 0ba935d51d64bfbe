/*
 * Builds a single quad for a picture and sets up a material of its own to show it.
 */
#include "engine/scene3d/sprite_renderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer(TexturePtr picture, glm::vec2 size)
    : Renderer(std::make_shared<Mesh>(), std::make_shared<Material>()) {
  // Positions run against uv: for a size of (2, 1), uv (0, 0) lies at (1, 0.5) and uv (1, 1) at
  // (-1, -0.5).
  for (const glm::vec2 uv : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
    mesh_->vertices.push_back({{(0.5f - uv) * size, 0.f}, {0.f, 0.f, 1.f}, uv, Color::White()});
  mesh_->indices = {0, 1, 2, 0, 2, 3};

  Material& material = *OwnMaterial();
  material.shading = Shading::Unlit;
  material.blend = Blend::Alpha;
  material.doubleSided = true;
  material.baseMap = std::move(picture);
}

}  // namespace engine
