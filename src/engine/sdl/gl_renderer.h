#pragma once
// Draws the engine's frame with OpenGL: runs the passes in order.
#include <memory>
#include <vector>

#include "engine/graphics/letterbox.h"
#include "engine/sdl/gl_pass.h"

namespace engine {

class GlRenderer {
 public:
  GlRenderer();

  // Draws into the window's back buffer: the game's screen where `screen` lies, the scene's background around it.
  void DrawToWindow(Engine& engine, glm::ivec2 windowPixels, const Letterbox& screen);
  // Draws the same off screen and reads the opaque picture back.
  Texture Capture(Engine& engine, glm::ivec2 windowPixels, const Letterbox& screen);

 private:
  void RunPasses(Engine& engine, GLuint framebuffer, glm::ivec2 windowPixels, const Letterbox& screen);

  GlTextureCache textures_;
  std::vector<std::unique_ptr<GlPass>> passes_;
};

}  // namespace engine
