/*
 * Compiles a vertex and a fragment stage with the same defines and links them into one program. A
 * failure is logged with the driver's message and construction goes on, so the caller gets an
 * object either way and must look to the log for the error.
 */
#include "engine/sdl/gl_shader.h"

#include <array>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

using InfoLog = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
  // GLSL wants #version ahead of everything but comments and blank space, so the defines go after
  // it and before the body that tests them.
  const std::string source = "#version 330 core\n" + std::string(defines) + "\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // OpenGL cuts a longer message to fit and ends it with a null character, so the array can be
    // read as a string.
    InfoLog info{};
    glGetShaderInfoLog(shader, info.size(), nullptr, info.data());
    Log::Error(std::string("shader does not compile: ") + info.data());
  }
  glAttachShader(program, shader);
  glDeleteShader(shader);  // freed with the program
}

}  // namespace

GlShader::GlShader(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
  const GLuint program = program_.Name();
  AttachStage(program, GL_VERTEX_SHADER, defines, vertexSource);
  AttachStage(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
  // Linking needs both stages attached. If one did not compile, this fails as well and a second
  // error is logged.
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    InfoLog info{};
    glGetProgramInfoLog(program, info.size(), nullptr, info.data());
    Log::Error(std::string("shader does not link: ") + info.data());
  }
}

}  // namespace engine
