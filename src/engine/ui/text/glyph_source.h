#pragma once
// Pictures of characters; a service. The window's backend provides the real one: this one has none.
#include <memory>
#include <optional>

#include "engine/rect.h"

namespace engine {

class Font;
class Texture;

struct GlyphPicture {
  Rect box;  // in em, from the pen
  Rect uv;
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;

  // Size and outline width in canvas units. Nothing for a blank character.
  virtual std::optional<GlyphPicture> Find(const Font&, char32_t /*character*/, float /*size*/, float /*outline*/) {
    return std::nullopt;
  }
  virtual std::shared_ptr<Texture> Atlas() const { return nullptr; }

  float pixelsPerUnit = 1;  // of the canvas being drawn
};

}  // namespace engine
