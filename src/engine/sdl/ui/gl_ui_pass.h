#pragma once
// Draws the canvases over the scene.
#include "engine/sdl/gl_pass.h"
#include "engine/sdl/gl_shader.h"
#include "engine/ui/draw_list.h"

namespace engine {

class GlUiPass final : public GlPass {
 public:
  GlUiPass();
  void Draw(const GlFrame& frame) override;
  void DrawSurround(const GlSurround& surround) override;

 private:
  // Draws what list_ holds; `toClip` scales and then offsets its positions into clip space.
  void DrawBatches(const GlFrame& frame, glm::vec4 toClip);
  void DrawBatch(const GlFrame& frame, const DrawList::Batch& batch) const;

  // One program per kind of batch: a software renderer pays for every instruction of a full-screen quad.
  GlShader plain_, textured_, grey_;
  GlVertexArray layout_;
  GlBuffer vertices_, indices_;
  DrawList list_;
};

}  // namespace engine
