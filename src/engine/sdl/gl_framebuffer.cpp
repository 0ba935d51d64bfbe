/*
 * Builds off-screen surfaces and copies their colour elsewhere. The constructor binds the new
 * framebuffer and attaches depth and stencil; a factory then adds the colour through the same
 * binding, so no other framebuffer may be bound between the two steps. The surface is still bound
 * when a factory returns.
 */
#include "engine/sdl/gl_framebuffer.h"

namespace engine {

GlFramebuffer::GlFramebuffer(glm::ivec2 size, int samples) : size_(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  Attach(GL_DEPTH_STENCIL_ATTACHMENT, depthStencil_.Name(), GL_DEPTH24_STENCIL8, samples);
}

GlFramebuffer GlFramebuffer::WithSamples(glm::ivec2 size, int samples) {
  GlFramebuffer result(size, samples);
  result.Attach(GL_COLOR_ATTACHMENT0, result.color_.Name(), GL_RGBA8, samples);
  return result;
}

GlFramebuffer GlFramebuffer::OverTexture(glm::ivec2 size, GLuint texture) {
  // The texture has one sample per pixel and attachments must agree on their sample count, so
  // depth and stencil get 0 samples too.
  GlFramebuffer result(size, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return result;
}

void GlFramebuffer::Attach(GLenum attachment, GLuint renderbuffer, GLenum format, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  // A count of 0 allocates ordinary single-sampled storage, so one call serves both kinds of
  // surface.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void GlFramebuffer::CopyTo(GLuint target, glm::ivec2 origin) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  const glm::ivec2 end = origin + size_;
  // Both rectangles have the same size, which OpenGL demands when a blit resolves samples.
  glBlitFramebuffer(0, 0, size_.x, size_.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace engine
