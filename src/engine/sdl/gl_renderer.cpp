/*
 * Runs the passes over a framebuffer, either the window's or an off-screen one that is read back
 * as a picture. Both ways go through RunPasses, which clears the window, lets the passes fill the
 * area around the game's screen if there is any, and then draws the screen itself. State is reset
 * before the first pass and after each one, so a pass need not restore blending, masks, tests,
 * viewport or framebuffer.
 */
#include "engine/sdl/gl_renderer.h"

#include <algorithm>

#include "engine/sdl/gl_scene_pass.h"
#include "engine/sdl/ui/gl_ui_pass.h"

namespace engine {
namespace {

constexpr int kCaptureSamples = 4;

void ResetState(const GlFrame& frame) {
  glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
  glViewport(frame.origin.x, frame.origin.y, frame.size.x, frame.size.y);
  for (GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) glDisable(feature);
  // The write masks also apply to glClear, so they must be open before the clears in RunPasses.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
}

Texture ReadPixels(const GlFramebuffer& source) {
  const glm::ivec2 size = source.Size();
  Texture picture(size.x, size.y);
  const std::span<uint8_t> pixels = picture.EditPixels();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
  uint8_t* const bytes = pixels.data();
  // OpenGL delivers the bottom row first, so rows are swapped from both ends inwards. With 5 rows,
  // 0 and 4 then 1 and 3 change places, and the middle row stays.
  for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(bytes + top * stride, bytes + (top + 1) * stride, bytes + bottom * stride);
  // Blending can leave any alpha in the surface; the picture is made opaque here.
  for (std::size_t alpha = 3, end = pixels.size(); alpha < end; alpha += 4) bytes[alpha] = 255;
  return picture;
}

}  // namespace

GlRenderer::GlRenderer() {
  // The order matters: the scene pass clears its target for each camera and would wipe out a UI
  // drawn before it.
  passes_.push_back(std::make_unique<GlScenePass>());
  passes_.push_back(std::make_unique<GlUiPass>());
}

void GlRenderer::DrawToWindow(Engine& engine, glm::ivec2 windowPixels, const Letterbox& screen) {
  RunPasses(engine, 0, windowPixels, screen);
}

Texture GlRenderer::Capture(Engine& engine, glm::ivec2 windowPixels, const Letterbox& screen) {
  const auto surface = GlFramebuffer::WithSamples(windowPixels, kCaptureSamples);
  // glReadPixels cannot read a multisampled framebuffer, so the samples are first resolved into
  // this plain one.
  const auto resolved = GlFramebuffer::WithSamples(windowPixels, 0);
  RunPasses(engine, surface.Name(), windowPixels, screen);
  surface.CopyTo(resolved.Name());
  return ReadPixels(resolved);
}

// The letterbox counts y from the top, so the origin is turned over: in a window 720 high, a
// screen 600 high that starts 20 below the top has its bottom at 720 - 20 - 600 = 100.
void GlRenderer::RunPasses(Engine& engine, GLuint framebuffer, glm::ivec2 windowPixels, const Letterbox& screen) {
  // Framebuffers count rows from the bottom.
  const glm::ivec2 origin(screen.origin.x, windowPixels.y - screen.origin.y - screen.size.y);
  const GlFrame window{engine, textures_, framebuffer, {0, 0}, windowPixels};
  const GlFrame frame{engine, textures_, framebuffer, origin, screen.size};
  ResetState(window);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!screen.Covers(windowPixels)) {
    const GlSurround surround{window, origin, screen.size};
    for (const auto& pass : passes_) {
      pass->DrawSurround(surround);
      ResetState(window);
    }
    // The screen starts as black as a window without a surround.
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor box, which keeps the surround intact.
    // Depth and stencil left by the surround are cleared within the screen too.
    glScissor(origin.x, origin.y, screen.size.x, screen.size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  ResetState(frame);
  for (const auto& pass : passes_) {
    pass->Draw(frame);
    ResetState(frame);
  }
  textures_.DropUnused();
}

}  // namespace engine
