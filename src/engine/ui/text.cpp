/*
 * Turns a string and its settings into textured rectangles. PopulateMesh and PopulateOutline share
 * AddGlyphs, which takes pen positions from Layout() and pictures from the glyph source. Layout()
 * keeps its last result and redoes it when the rectangle or a setting differs; the text and the
 * font are not part of that comparison, so their setters must drop the cache themselves.
 */
#include "engine/ui/text.h"

#include "engine/services.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_source.h"

namespace engine {

Text::Text(std::string text, float fontSize) : text_(std::move(text)) {
  settings_.fontSize = fontSize;
  SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  cache_.reset();
}

// The default font is looked up at first use and then kept; SetFont(nullptr) brings it back at the
// next call.
const Font& Text::GetFont() const {
  if (!font_) font_ = Service<Fonts>().Get(Fonts::kDisplay);
  return *font_;
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  cache_.reset();
}

// The default settings neither wrap nor shrink, so the empty box has no effect on the width.
float Text::PreferredWidth() const { return LayOutText(text_, GetFont(), {.fontSize = settings_.fontSize}, {}).size.x; }

float Text::PreferredHeight() const {
  TextSettings fullSize = settings_;
  // Turns best fit off, or the height would be that of the shrunken text.
  fullSize.minFontSize = 0;
  return LayOutText(text_, GetFont(), fullSize, RT().GetRect()).size.y;
}

const TextLayout& Text::Layout() const {
  const Rect box = RT().GetRect();
  if (!cache_ || cache_->box != box || cache_->settings != settings_)
    cache_ = Cache{settings_, box, LayOutText(text_, GetFont(), settings_, box)};
  return cache_->layout;
}

void Text::PopulateMesh(UiMesh& mesh) { AddGlyphs(mesh, 0, GetColor()); }

bool Text::PopulateOutline(UiMesh& mesh, float width, Color color) {
  AddGlyphs(mesh, width, color);
  return true;
}

std::shared_ptr<Texture> Text::MainTexture() const { return Service<GlyphSource>().Atlas(); }

void Text::AddGlyphs(UiMesh& mesh, float outline, Color color) const {
  GlyphSource& glyphs = Service<GlyphSource>();
  const TextLayout& layout = Layout();
  const float size = layout.fontSize;
  for (const auto& [character, pen, advance] : layout.characters) {
    // Spaces and line ends have a place in the layout but nothing to draw.
    if (character <= U' ') continue;
    if (const auto picture = glyphs.Find(GetFont(), character, size, outline)) {
      const Rect& box = picture->box;
      // Picture boxes are in em: at size 20, a box 0.5 wide becomes a rectangle 10 wide.
      mesh.AddRect({pen.x + box.x * size, pen.y + box.y * size, box.width * size, box.height * size}, color,
                   picture->uv);
    }
  }
}

}  // namespace engine
