/*
 * Holds the shader source for scene materials and feeds it its uniforms. A Variant picks which
 * parts are compiled in, through defines placed before the shared source. Use must come before
 * SetDraw: it makes the program current and sets what a camera's draws share, and SetDraw then
 * sets what differs per draw.
 */
#include "engine/sdl/gl_scene_program.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// The smoothstep lets light reach past the edge: a normal at right angles to the light still gets
// about 0.23 of it. For outlines, a small step along `growth` shows the direction on screen, and
// the vertex then moves a fixed distance that way. Width 1 is 1/320 of half the target's height,
// or one pixel at 640 rows; multiplying by w cancels the perspective division, so distance does
// not thin the line. The max avoids dividing by zero when the step points straight at the viewer.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 growth;
uniform mat4 toClip;
uniform mat3 toWorld;
uniform vec3 toLight, toViewer, direct, ambient;
uniform vec4 tint, mapping;
uniform vec3 options;  // vertex colours, darken, outline width
uniform float aspect;
out vec4 shade;
#ifdef TEXTURED
out vec2 mapUv;
#endif
#ifdef GLOSSY
out vec2 offHighlight;
#endif

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  shade = mix(vec4(1.0), color, options.x);
#ifdef LIT
  vec3 n = normalize(toWorld * normal);
  float facing = smoothstep(-0.45, 1.0, dot(n, toLight));
  vec3 light = mix(ambient * (0.92 + 0.14 * n.y) + direct * facing, vec3(1.0 + 0.5 * facing), options.y);
  float grey = dot(shade.rgb, vec3(0.3, 0.55, 0.15));
  shade.rgb = mix(shade.rgb, vec3(grey * 0.5 + 0.3), 0.15 * options.y) * light;
#endif
  shade *= tint;
#ifdef GLOSSY
  vec3 halfway = normalize(toLight + toViewer);
  vec3 across = normalize(cross(halfway, vec3(0.0, 1.0, 0.0)));
  offHighlight = vec2(dot(n, across) * 3.0, dot(n, cross(across, halfway)) * 1.5);
#endif
#ifdef TEXTURED
  mapUv = uv * mapping.xy + mapping.zw;
#endif
#ifdef OUTLINE
  vec4 moved = toClip * vec4(position + growth * 0.01, 1.0);
  vec2 outward = (moved.xy / moved.w - gl_Position.xy / gl_Position.w) * vec2(aspect, 1.0);
  outward /= max(length(outward), 1e-9);
  gl_Position.xy += outward / vec2(aspect, 1.0) * options.z / 320.0 * gl_Position.w;
#endif
}
)";

// The highlight fades to nothing where offHighlight reaches length 1. At its centre it moves a
// channel 42% of the way to white, for example from 0.5 to 0.71, so it cannot push a value past 1.
constexpr std::string_view kFragmentShader = R"(
in vec4 shade;
#ifdef TEXTURED
in vec2 mapUv;
uniform sampler2D baseMap;
#endif
#ifdef GLOSSY
in vec2 offHighlight;
#endif
out vec4 pixel;

void main() {
  pixel = shade;
#ifdef TEXTURED
  pixel *= texture(baseMap, mapUv);
#endif
#ifdef GLOSSY
  float highlight = max(1.0 - dot(offHighlight, offHighlight), 0.0);
  pixel.rgb += (1.0 - pixel.rgb) * (0.42 * highlight * highlight);
#endif
}
)";

// An outline mask gets no shading define: it writes no colour, so its plain position is enough.
std::string Defines(const GlSceneProgram::Variant& variant) {
  std::string defines;
  if (variant.shading == Shading::Lit) defines += "#define LIT\n";
  if (variant.shading == Shading::OutlineFill) defines += "#define OUTLINE\n";
  if (variant.textured) defines += "#define TEXTURED\n";
  if (variant.glossy) defines += "#define GLOSSY\n";
  return defines;
}

}  // namespace

GlSceneProgram::Variant GlSceneProgram::Variant::Of(const Material& material) {
  // Gloss is dropped unless the material is lit, because the GLOSSY code uses the normal `n`,
  // which is declared in the LIT part.
  return {material.shading, material.baseMap != nullptr, material.gloss && material.shading == Shading::Lit};
}

GlSceneProgram::GlSceneProgram(const Variant& variant) : shader_(kVertexShader, kFragmentShader, Defines(variant)) {}

void GlSceneProgram::Use(const SceneDrawList& list, glm::vec2 targetSize) const {
  // glUniform calls write to the current program, so this comes first.
  shader_.Use();
  const auto& [direct, ambient] = list.lighting;
  glUniform3fv(toLight_, 1, glm::value_ptr(list.toLight));
  glUniform3fv(toViewer_, 1, glm::value_ptr(list.toViewer));
  glUniform3f(direct_, direct.r, direct.g, direct.b);
  glUniform3f(ambient_, ambient.r, ambient.g, ambient.b);
  glUniform1f(aspect_, targetSize.x / targetSize.y);
}

void GlSceneProgram::SetDraw(const SceneDrawList& list, const SceneDraw& draw) const {
  const Material& m = *draw.material;
  const bool outline = m.shading == Shading::OutlineFill;
  const Color& tint = outline ? m.outlineColor : m.color;
  glUniformMatrix4fv(toClip_, 1, GL_FALSE, glm::value_ptr(list.viewProjection * draw.world));
  // The 3x3 part leaves out the translation, which must not affect a direction; the shader
  // normalises the result.
  glUniformMatrix3fv(toWorld_, 1, GL_FALSE, glm::value_ptr(glm::mat3(draw.world)));
  glUniform4f(tint_, tint.r, tint.g, tint.b, tint.a);
  glUniform4f(mapping_, m.baseMapTiling.x, m.baseMapTiling.y, m.baseMapOffset.x, m.baseMapOffset.y);
  // The flag arrives as 0 or 1. An outline fill passes 0, so vertex colours do not tint the
  // outline colour.
  glUniform3f(options_, m.vertexColors && !outline, m.darken, m.outlineWidth);
}

}  // namespace engine
