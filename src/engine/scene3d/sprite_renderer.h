#pragma once
// Draws a picture in the 3D scene: unlit, blended, centred on its object and upright for a camera on its +Z side.
#include "engine/scene3d/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer(TexturePtr picture, glm::vec2 size);

  Color GetColor() const { return SharedMaterial()->color; }
  void SetColor(const Color& color) { OwnMaterial()->color = color; }
};

}  // namespace engine
