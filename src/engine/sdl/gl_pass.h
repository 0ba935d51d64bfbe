#pragma once
// One step of drawing a frame: the 3D scene, then the UI.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/rect.h"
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

// The window around the game's screen, when the screen does not fill it.
struct GlSurround {
  GlFrame window;     // the whole framebuffer
  glm::ivec2 screen;  // bottom left of the game's screen in it
  glm::ivec2 screenSize;

  // The window in the game's screen pixels: it reaches below and left of the screen's origin.
  Rect WindowOnScreen() const;
  // From the clip space of the game's screen to that of the window.
  glm::mat4 FromScreenClip() const;
  // From the game's screen pixels (origin bottom left) to the window's clip space.
  glm::vec4 ScreenPixelsToClip() const;
};

class GlPass {
 public:
  virtual ~GlPass() = default;
  // Starts with the frame's framebuffer and viewport bound and with blending, culling and the depth, stencil and
  // scissor tests off.
  virtual void Draw(const GlFrame& frame) = 0;
  // Draws the scene's background around the game's screen; the same start.
  virtual void DrawSurround(const GlSurround& /*surround*/) {}
};

}  // namespace engine
