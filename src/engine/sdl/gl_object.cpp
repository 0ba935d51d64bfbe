/*
 * Maps each kind of GL object to its pair of create and delete calls, so that one owner template
 * can serve them all. The two switches must list the same kinds.
 */
#include "engine/sdl/gl_object.h"

namespace engine {

GLuint CreateGlObject(GlKind kind) {
  // OpenGL does not hand out 0 as a name here, and the owner reads 0 as holding nothing, so a
  // failed creation is not deleted later.
  GLuint name = 0;
  switch (kind) {
    case GlKind::Buffer:
      glGenBuffers(1, &name);
      break;
    case GlKind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case GlKind::Texture:
      glGenTextures(1, &name);
      break;
    case GlKind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case GlKind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case GlKind::Program:
      // Programs have no glGen call: they are made singly, and the name is the return value.
      name = glCreateProgram();
      break;
  }
  return name;
}

void DeleteGlObject(GlKind kind, GLuint name) {
  switch (kind) {
    case GlKind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case GlKind::VertexArray:
      glDeleteVertexArrays(1, &name);
      break;
    case GlKind::Texture:
      glDeleteTextures(1, &name);
      break;
    case GlKind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case GlKind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case GlKind::Program:
      glDeleteProgram(name);
      break;
  }
}

}  // namespace engine
