#pragma once
// Draws a mesh at its object's place.
#include "engine/scene3d/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
      : Renderer(std::move(mesh), std::move(material)) {}

  void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
};

}  // namespace engine
