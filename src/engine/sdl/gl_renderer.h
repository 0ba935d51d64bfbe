#pragma once
// Draws the engine's frame with OpenGL: runs the passes in order.
#include <memory>
#include <vector>

#include "engine/sdl/gl_pass.h"

namespace engine {

class GlRenderer {
 public:
  GlRenderer();

  // Draws into the window's back buffer, at `origin` from its bottom left.
  void DrawToWindow(Engine& engine, glm::ivec2 origin, glm::ivec2 size);
  // Draws off screen and reads the opaque picture back.
  Texture Capture(Engine& engine, glm::ivec2 size);

 private:
  void RunPasses(const GlFrame& frame);

  GlTextureCache textures_;
  std::vector<std::unique_ptr<GlPass>> passes_;
};

}  // namespace engine
