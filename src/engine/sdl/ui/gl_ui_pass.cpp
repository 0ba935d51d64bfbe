/*
 * Draws the user interface as batches of triangles from one vertex and one index buffer. Draw
 * turns the canvas items into a DrawList, and DrawSurround does the same with a single backdrop
 * stretched over the window. Both end in DrawBatches, which uploads the list and lets DrawBatch
 * choose program, texture, blending and clipping for a batch. list_ is shared by the two, so it
 * has to be built anew before each DrawBatches.
 */
#include "engine/sdl/ui/gl_ui_pass.h"

#include <cstddef>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/sdl/ui/glyph_atlas.h"
#include "engine/ui/backdrop.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 tint;
uniform vec4 toClip;  // scale, then offset
noperspective out vec2 uv;
noperspective out vec4 color;
void main() {
  uv = texCoord;
  color = tint;
  gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
})";

// PLAIN leaves out the texture lookup. GREY replaces the colour with its weighted brightness and
// keeps alpha; the weights add up to 1, so white stays white and pure green becomes 0.59.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
noperspective in vec2 uv;
noperspective in vec4 color;
out vec4 result;
void main() {
  result = color;
#ifndef PLAIN
  result *= texture(picture, uv);
#endif
#ifdef GREY
  result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
})";

// A glyph source of another type does not count: a GlyphAtlas is then provided, since Draw needs
// its MakeRoomIfFull.
GlyphAtlas& InstalledAtlas() {
  if (auto* atlas = dynamic_cast<GlyphAtlas*>(FindService<GlyphSource>())) return *atlas;
  return Provide<GlyphSource>(std::make_unique<GlyphAtlas>());
}

// Bytes are normalised, so a colour value of 255 reaches the shader as 1.0. The vertex array and
// vertex buffer must be bound before the call, as both are recorded.
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                        reinterpret_cast<const void*>(offset));
}

// The last backdrop drawn, moved over the window.
std::optional<CanvasItem> BackdropOverWindow(const std::vector<CanvasItem>& items, const GlSurround& surround) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Backdrop* backdrop = item->graphic ? item->graphic->Object().GetComponent<Backdrop>() : nullptr;
    if (!backdrop || !backdrop->Enabled() || item->state.alpha <= 0) continue;
    const Rect shown = item->graphic->RT().ScreenBounds();
    const Rect over = backdrop->OverWindow(shown, surround.WindowOnScreen());
    // Ends the search without trying a lower backdrop, and keeps the division below from meeting a
    // zero size.
    if (shown.Empty() || over.Empty()) return std::nullopt;
    const glm::vec2 scale = over.Size() / shown.Size();
    // Scales about the origin, then shifts the corner into place. For a span of 100 to 300 that
    // should cover 0 to 400, the scale is 2 and the shift -200, so 100 lands on 0 and 300 on 400.
    const glm::mat4 move = glm::scale(glm::translate(glm::mat4(1.f), {over.Min() - shown.Min() * scale, 0.f}),
                                      {scale, 1.f});
    CanvasItem moved = *item;
    // The move works on screen positions, so it is applied after the item's own transform.
    moved.state.toScreen = move * moved.state.toScreen;
    // The old clip was meant for the unmoved item and could cut off what now reaches further.
    moved.state.clip.reset();
    return moved;
  }
  return std::nullopt;
}

template <class T>
void Stream(GLenum target, const GlBuffer& buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

}  // namespace

GlUiPass::GlUiPass()
    : plain_(kVertexShader, kFragmentShader, "#define PLAIN\n"),
      textured_(kVertexShader, kFragmentShader),
      grey_(kVertexShader, kFragmentShader, "#define GREY\n") {
  // The layout remembers vertices_ by name, so Stream can refill that buffer later without setting
  // the attributes again.
  glBindVertexArray(layout_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  SetAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
  glBindVertexArray(0);
}

void GlUiPass::Draw(const GlFrame& frame) {
  const UiSystem* ui = FindService<UiSystem>();
  if (!ui) return;
  GlyphAtlas& atlas = InstalledAtlas();
  const std::vector<CanvasItem> items = ui->Items();
  list_.Build(items);
  // Making room empties the atlas, so texture rectangles in the first list no longer hold and it
  // is built again.
  if (atlas.MakeRoomIfFull()) list_.Build(items);
  // Maps pixels to the clip range of -1 to 1: on a screen 1000 wide, 0 gives -1, 500 gives 0 and
  // 1000 gives 1.
  DrawBatches(frame, {2.f / UiScreenSize(), -1.f, -1.f});
}

void GlUiPass::DrawSurround(const GlSurround& surround) {
  const UiSystem* ui = FindService<UiSystem>();
  if (!ui) return;
  const std::optional<CanvasItem> backdrop = BackdropOverWindow(ui->Items(), surround);
  if (!backdrop) return;
  // Called only so that a glyph source is in place before the list is built.
  InstalledAtlas();
  list_.Build({*backdrop}, surround.WindowOnScreen());
  DrawBatches(surround.window, surround.ScreenPixelsToClip());
}

void GlUiPass::DrawBatches(const GlFrame& frame, glm::vec4 toClip) {
  glBindVertexArray(layout_.Name());
  Stream(GL_ARRAY_BUFFER, vertices_, list_.Vertices());
  // The index buffer binding belongs to the bound vertex array, so layout_ must be bound first.
  Stream(GL_ELEMENT_ARRAY_BUFFER, indices_, list_.Indices());
  // Uniforms are kept per program, so each one needs its own copy.
  for (const GlShader* shader : {&plain_, &textured_, &grey_}) {
    shader->Use();
    glUniform4f(shader->Uniform("toClip"), toClip.x, toClip.y, toClip.z, toClip.w);
  }
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  for (const DrawList::Batch& batch : list_.Batches()) DrawBatch(frame, batch);
  glBindVertexArray(0);
}

void GlUiPass::DrawBatch(const GlFrame& frame, const DrawList::Batch& batch) const {
  (batch.material == UiMaterial::Grey ? grey_ : batch.texture ? textured_ : plain_).Use();
  // A batch without a texture gets the white pixel, which lets the grey program draw it with its
  // tint alone.
  frame.textures.Bind(batch.texture);
  // Additive batches leave the colour below at full strength. Alpha builds up the same way for
  // both kinds: 0.5 over 0.5 gives 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, batch.material == UiMaterial::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  if (batch.clip) {
    const glm::ivec2 min = glm::round(glm::max(batch.clip->Min(), 0.f));
    const glm::ivec2 max = glm::round(glm::min(batch.clip->Max(), glm::vec2(frame.size)));
    glEnable(GL_SCISSOR_TEST);
    // The scissor box counts from the window's corner, hence the origin. A clip from 10.4 to 50.6
    // in a frame starting at 100 gives x 110 and width 41.
    glScissor(frame.origin.x + min.x, frame.origin.y + min.y, max.x - min.x, max.y - min.y);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // With an index buffer bound, the pointer is an offset in bytes: first index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
}

}  // namespace engine
