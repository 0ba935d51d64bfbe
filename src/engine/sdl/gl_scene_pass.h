#pragma once
// Draws the 3D scene of every active camera, into its target texture or onto the screen.
#include <map>

#include "engine/sdl/gl_mesh_cache.h"
#include "engine/sdl/gl_pass.h"
#include "engine/sdl/gl_scene_program.h"

namespace engine {

class GlScenePass final : public GlPass {
 public:
  void Draw(const GlFrame& frame) override;
  void DrawSurround(const GlSurround& surround) override;

 private:
  void DrawCamera(const Camera& camera, const GlFrame& target);
  // `toTarget` takes the camera's clip space to the target's.
  void DrawCamera(const Camera& camera, const GlFrame& target, const glm::mat4& toTarget);

  GlMeshCache meshes_;
  std::map<GlSceneProgram::Variant, GlSceneProgram> programs_;
  SceneDrawList list_;
};

}  // namespace engine
