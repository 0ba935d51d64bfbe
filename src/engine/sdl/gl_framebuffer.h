#pragma once
// An off-screen surface with depth and stencil.
#include <glm/vec2.hpp>

#include "engine/sdl/gl_object.h"

namespace engine {

class GlFramebuffer {
 public:
  // Colour goes to a buffer of its own, multisampled when `samples` is above 0.
  static GlFramebuffer WithSamples(glm::ivec2 size, int samples);
  // Colour goes to an allocated texture of that size.
  static GlFramebuffer OverTexture(glm::ivec2 size, GLuint texture);

  GLuint Name() const { return framebuffer_.Name(); }
  glm::ivec2 Size() const { return size_; }
  // Copies the colour to another framebuffer (0: the window), resolving the samples.
  void CopyTo(GLuint target, glm::ivec2 origin = {0, 0}) const;

 private:
  GlFramebuffer(glm::ivec2 size, int samples);
  void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, int samples);

  glm::ivec2 size_;
  GlObject<GlKind::Framebuffer> framebuffer_;
  GlObject<GlKind::Renderbuffer> color_;
  GlObject<GlKind::Renderbuffer> depthStencil_;
};

}  // namespace engine
