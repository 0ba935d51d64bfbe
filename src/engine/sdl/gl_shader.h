#pragma once
// A linked GLSL 3.30 program. The sources come without a #version line; errors go to the log.
#include <string_view>

#include "engine/sdl/gl_object.h"

namespace engine {

class GlShader {
 public:
  // `defines` is put in front of both sources, to build variants of one shader.
  GlShader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

  void Use() const { glUseProgram(program_.Name()); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_.Name(), name); }

 private:
  GlObject<GlKind::Program> program_;
};

}  // namespace engine
