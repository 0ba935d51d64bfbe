#pragma once
// A frame of UI as screen-space triangles, batched by texture, material and clip rectangle.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/canvas_items.h"
#include "engine/ui/graphic.h"

namespace engine {

class DrawList {
 public:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;  // v = 0 is the texture's first (top) row
    std::array<uint8_t, 4> color;
  };
  struct Batch {
    std::shared_ptr<Texture> texture;
    UiMaterial material;
    std::optional<Rect> clip;
    std::size_t firstIndex, indexCount;
  };

  // Leaves out what is transparent, off the screen or masked away.
  void Build(const std::vector<CanvasItem>& items);
  // The same with another visible area, in screen pixels.
  void Build(const std::vector<CanvasItem>& items, const Rect& visible);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  void Add(Graphic& graphic, const CanvasState& state, const Rect& visible);

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  UiMesh mesh_;
};

}  // namespace engine
