/*
 * Build() turns the flattened items into one vertex and one index buffer, with batches that mark
 * runs of equal render state. Add() projects each graphic's mesh to the screen on the CPU and then
 * either keeps it or rolls it back. Items are taken in list order, so the back-to-front order
 * carries over to the triangles.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <limits>

#include "engine/services.h"
#include "engine/ui/text/glyph_source.h"

namespace engine {

void DrawList::Build(const std::vector<CanvasItem>& items) { Build(items, Rect::FromCorners({0, 0}, UiScreenSize())); }

void DrawList::Build(const std::vector<CanvasItem>& items, const Rect& screen) {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  GlyphSource& glyphs = Service<GlyphSource>();
  for (const auto& [graphic, collider, state] : items) {
    if (!graphic || state.alpha <= 0) continue;
    // Set for each item before its mesh is built, since the scale can differ between root
    // canvases.
    glyphs.pixelsPerUnit = state.pixelsPerUnit;
    // This area only decides whether a mesh is dropped; the batch carries the mask's own clip.
    Add(*graphic, state, state.clip ? state.clip->Intersection(screen) : screen);
  }
}

void DrawList::Add(Graphic& graphic, const CanvasState& state, const Rect& visible) {
  graphic.BuildMesh(mesh_);

  const std::size_t base = vertices_.size();
  // Mesh points have z = 0, so the third column is not needed. Dividing by w gives world canvases
  // their perspective.
  const glm::vec4 right = state.toScreen[0], up = state.toScreen[1], origin = state.toScreen[3];
  glm::vec2 min(std::numeric_limits<float>::max()), max = -min;
  uint8_t opacity = 0;
  for (const auto& [local, color, uv] : mesh_.vertices) {
    const float w = right.w * local.x + up.w * local.y + origin.w;
    const glm::vec2 position{(right.x * local.x + up.x * local.y + origin.x) / w,
                             (right.y * local.x + up.y * local.y + origin.y) / w};
    const uint8_t alpha = ToByte(color.a * state.alpha);
    vertices_.push_back({position, {uv.x, 1 - uv.y}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha}});
    min = {std::min(min.x, position.x), std::min(min.y, position.y)};
    max = {std::max(max.x, position.x), std::max(max.y, position.y)};
    // Stays zero only if every vertex is fully transparent or the mesh is empty.
    opacity |= alpha;
  }
  if (opacity == 0 || Rect::FromCorners(min, max).Intersection(visible).Empty()) {
    // Only vertices have been added so far, so cutting them back undoes everything.
    vertices_.resize(base);
    return;
  }

  Batch batch{graphic.MainTexture(), graphic.GetMaterial(), state.clip, indices_.size(), 0};
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  // Only the last batch can be extended; joining an earlier one would change the drawing order.
  if (!last || last->texture != batch.texture || last->material != batch.material || last->clip != batch.clip)
    batches_.push_back(std::move(batch));
  batches_.back().indexCount += mesh_.indices.size();
  // Mesh indices count from its own first vertex: with base 8, index 2 becomes 10.
  for (const uint32_t index : mesh_.indices) indices_.push_back(static_cast<uint32_t>(base) + index);
}

}  // namespace engine
