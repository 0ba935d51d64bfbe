#pragma once
// Owners of OpenGL object names. They are made and destroyed while the context is current.
#include <epoxy/gl.h>

#include <utility>

namespace engine {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint CreateGlObject(GlKind kind);
void DeleteGlObject(GlKind kind, GLuint name);

template <GlKind Kind>
class GlObject {
 public:
  GlObject() : name_(CreateGlObject(Kind)) {}
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlObject() {
    if (name_) DeleteGlObject(Kind, name_);
  }

  GLuint Name() const { return name_; }

 private:
  GLuint name_;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlTexture = GlObject<GlKind::Texture>;

}  // namespace engine
