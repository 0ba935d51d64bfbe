#pragma once
// One step of drawing a frame: the 3D scene, then the UI.
#include <glm/vec2.hpp>

#include "engine/sdl/gl_texture_cache.h"

namespace engine {

class Engine;

struct GlFrame {
  Engine& engine;
  GlTextureCache& textures;
  GLuint framebuffer;
  glm::ivec2 origin;  // bottom left of the game's screen in the framebuffer; add it to scissor boxes
  glm::ivec2 size;    // the game's screen in pixels
};

class GlPass {
 public:
  virtual ~GlPass() = default;
  // Starts with the frame's framebuffer and viewport bound and with blending, culling and the depth, stencil and
  // scissor tests off.
  virtual void Draw(const GlFrame& frame) = 0;
};

}  // namespace engine
