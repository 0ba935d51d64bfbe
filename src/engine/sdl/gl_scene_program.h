#pragma once
// The shader of one kind of material. Each kind is compiled on its own and lights its vertices, not its pixels,
// which keeps the work per pixel small enough for a software renderer.
#include <compare>

#include "engine/scene3d/scene_draw_list.h"
#include "engine/sdl/gl_shader.h"

namespace engine {

class GlSceneProgram {
 public:
  struct Variant {
    Shading shading;
    bool textured;
    bool glossy;

    static Variant Of(const Material& material);
    auto operator<=>(const Variant&) const = default;
  };

  explicit GlSceneProgram(const Variant& variant);

  // Makes the program current, for draws of that list into a target of that size.
  void Use(const SceneDrawList& list, glm::vec2 targetSize) const;
  void SetDraw(const SceneDrawList& list, const SceneDraw& draw) const;

 private:
  GlShader shader_;
  GLint toLight_ = shader_.Uniform("toLight");
  GLint toViewer_ = shader_.Uniform("toViewer");
  GLint direct_ = shader_.Uniform("direct");
  GLint ambient_ = shader_.Uniform("ambient");
  GLint aspect_ = shader_.Uniform("aspect");
  GLint toClip_ = shader_.Uniform("toClip");
  GLint toWorld_ = shader_.Uniform("toWorld");
  GLint tint_ = shader_.Uniform("tint");
  GLint mapping_ = shader_.Uniform("mapping");
  GLint options_ = shader_.Uniform("options");
};

}  // namespace engine
