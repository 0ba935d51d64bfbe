/*
 * Draws the list of meshes each active camera sees, first for cameras with a target texture and
 * then for those on the screen, so the latter can show pictures made in the same frame. For each
 * camera DrawCamera collects the list, adapts the projection to the target, clears it and goes
 * through the draws in list order. The list is one member refilled for each camera, so its
 * contents hold for a single DrawCamera call. Programs and mesh copies are kept between frames.
 */
#include "engine/sdl/gl_scene_pass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Sets the full state for one material, leaving nothing to the draw before it. An outline takes
// two materials: the mask writes 1 to the stencil without touching colour, and the fill then draws
// where the stencil is not 1, which leaves a rim around the shape.
void ApplyState(const Material& material) {
  const bool mask = material.shading == Shading::OutlineMask;
  const bool outline = mask || material.shading == Shading::OutlineFill;
  Switch(GL_CULL_FACE, !material.doubleSided);
  Switch(GL_DEPTH_TEST, material.zTest != CompareFunction::Disabled);
  // OpenGL numbers its comparisons in the same order.
  if (material.zTest != CompareFunction::Disabled)
    glDepthFunc(GL_NEVER + static_cast<int>(material.zTest) - static_cast<int>(CompareFunction::Never));
  // Blended surfaces test depth but do not write it, so they do not hide what is drawn behind them
  // later.
  glDepthMask(material.blend == Blend::Opaque && !outline);
  glColorMask(!mask, !mask, !mask, !mask);

  Switch(GL_BLEND, material.blend != Blend::Opaque);
  // Alpha has factors of its own and adds up as coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
  // = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);

  Switch(GL_STENCIL_TEST, outline);
  glStencilFunc(mask ? GL_ALWAYS : GL_NOTEQUAL, 1, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, mask ? GL_REPLACE : GL_KEEP);
}

void Clear(const GlFrame& target, const Color& background) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.origin.x, target.origin.y, target.size.x, target.size.y);
  // The viewport does not limit glClear, so the scissor box keeps the clear inside the target.
  glScissor(target.origin.x, target.origin.y, target.size.x, target.size.y);
  glEnable(GL_SCISSOR_TEST);
  // An earlier draw may have closed the colour or depth mask, which would block the clear. This
  // relies on a default material being opaque and not an outline.
  ApplyState(Material{});
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void GlScenePass::Draw(const GlFrame& frame) {
  glActiveTexture(GL_TEXTURE0);
  for (const Camera* camera : Camera::AllActive()) {
    const TexturePtr& texture = camera->TargetTexture();
    if (!texture) continue;
    const GlFramebuffer& surface = frame.textures.FramebufferOf(texture);
    DrawCamera(*camera, {frame.engine, frame.textures, surface.Name(), {0, 0}, surface.Size()});
  }
  for (const Camera* camera : Camera::AllActive())
    if (!camera->TargetTexture()) DrawCamera(*camera, frame);
  // The winding is not part of the renderer's reset between passes, so OpenGL's default is put
  // back here.
  glFrontFace(GL_CCW);
  // With no mesh's array bound, a later index buffer binding cannot change a mesh's layout.
  glBindVertexArray(0);
  meshes_.DropUnused();
}

void GlScenePass::DrawSurround(const GlSurround& surround) {
  // The main camera's view goes on beyond the screen's sides, as a wider screen would see it.
  const Camera* camera = Camera::Main();
  // A main camera that draws into a texture has no view to continue around the screen.
  if (!camera || camera->TargetTexture()) return;
  glActiveTexture(GL_TEXTURE0);
  DrawCamera(*camera, surround.window, surround.FromScreenClip());
  glBindVertexArray(0);
}

void GlScenePass::DrawCamera(const Camera& camera, const GlFrame& target) {
  DrawCamera(camera, target, glm::mat4(1.f));
}

void GlScenePass::DrawCamera(const Camera& camera, const GlFrame& target, const glm::mat4& toTarget) {
  list_.Collect(camera);
  // Multiplied from the left, so it acts on the clip coordinates after the camera's own
  // projection.
  list_.viewProjection = toTarget * list_.viewProjection;
  // A texture's first row is its top, so it is drawn upside down, which also turns the winding.
  const bool flipped = camera.TargetTexture() != nullptr;
  if (flipped) list_.viewProjection = glm::scale(glm::mat4(1.f), {1.f, -1.f, 1.f}) * list_.viewProjection;
  glFrontFace(flipped ? GL_CCW : GL_CW);
  Clear(target, camera.BackgroundColor());

  const GlSceneProgram* current = nullptr;
  for (const SceneDraw& draw : list_.draws) {
    const auto variant = GlSceneProgram::Variant::Of(*draw.material);
    // Compiles the variant the first time it is met. A std::map never moves its entries, so
    // `current` stays valid when others are added.
    const GlSceneProgram& program = programs_.try_emplace(variant, variant).first->second;
    // Use runs when the program differs from the previous draw's. `current` starts as null for
    // each camera, so the first draw sets that camera's light and aspect even if the program was
    // in use before.
    if (std::exchange(current, &program) != &program) program.Use(list_, target.size);
    program.SetDraw(list_, draw);
    ApplyState(*draw.material);
    if (variant.textured) target.textures.Bind(draw.material->baseMap);
    meshes_.Draw(draw.renderer->SharedMesh());
  }
}

}  // namespace engine
