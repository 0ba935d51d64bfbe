/*
 * Draws glyphs on demand and packs them in rows into one square texture. Find turns the text size
 * into whole pixels and returns the stored picture, or has Rasterise render it and Store place it.
 * When a glyph does not fit, Store sets full_ and the glyph is missing until MakeRoomIfFull starts
 * a fresh texture. That call drops the stored pictures, so rectangles handed out earlier must be
 * fetched again.
 */
#include "engine/sdl/ui/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kMaxSide = 2048;
constexpr int kMaxGlyphSize = 256;  // larger text is scaled up
constexpr int kMargin = 1;          // clear pixels around each picture, for filtering

}  // namespace

GlyphAtlas::GlyphAtlas() {
  if (TTF_Init() != 0) Log::Error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  Reset(kFirstSide);
}

GlyphAtlas::~GlyphAtlas() {
  // Fonts have to be closed while SDL2_ttf is still running.
  fonts_.clear();
  TTF_Quit();
}

std::optional<GlyphPicture> GlyphAtlas::Find(const Font& font, char32_t character, float size, float outline) {
  if (font.Files().empty() || size <= 0) return std::nullopt;
  TTF_Font* file = Open(font.Files()[font.GetGlyph(character).file].native());
  if (!file) return std::nullopt;
  // Rounding to whole pixels lets nearly equal sizes share one picture.
  const int pixels = std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, kMaxGlyphSize);
  // The outline follows the pixel size: 1 on size 20, drawn at 40 pixels, becomes 2. A thin
  // outline still gets one pixel.
  const int stroke = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixels / size))) : 0;
  const auto [entry, added] = pictures_.try_emplace({character, pixels, stroke, file});
  // An empty result is stored too, so a blank or failed glyph is not rendered again before the
  // next Reset.
  if (added) entry->second = Rasterise(file, character, pixels, stroke);
  return entry->second;
}

bool GlyphAtlas::MakeRoomIfFull() {
  if (!full_) return false;
  // Grows from 1024 to 2048; from then on the side stays and the atlas is only emptied.
  Reset(std::min(texture_->Width() * 2, kMaxSide));
  return true;
}

void GlyphAtlas::Reset(int side) {
  texture_ = std::make_shared<Texture>(side, side);
  pictures_.clear();
  cursor_ = {0, 0};
  rowHeight_ = 0;
  full_ = false;
}

TTF_Font* GlyphAtlas::Open(const std::string& file) {
  const auto [entry, added] = fonts_.try_emplace(file, nullptr, TTF_CloseFont);
  // A font that fails to open stays in the map as null, so the error is logged once and not for
  // each glyph.
  if (added) {
    entry->second.reset(TTF_OpenFont(file.c_str(), kMaxGlyphSize));
    if (entry->second)
      TTF_SetFontHinting(entry->second.get(), TTF_HINTING_NONE);
    else
      Log::Error("cannot open the font " + file + ": " + TTF_GetError());
  }
  return entry->second.get();
}

std::optional<GlyphPicture> GlyphAtlas::Rasterise(TTF_Font* font, char32_t character, int size, int outline) {
  const GlyphBitmap glyph = GlyphBitmap::Render(font, character, size).Widened(outline);
  const std::optional<Rect> uv = glyph.Empty() ? std::nullopt : Store(glyph);
  if (!uv) return std::nullopt;
  const Rect box = glyph.Box();
  const auto em = static_cast<float>(size), margin = static_cast<float>(kMargin);
  // The box is in parts of the font size and includes the margin, to match the stored rectangle:
  // at size 50, edges at 5 and 25 become 0.08 and 0.52.
  return GlyphPicture{Rect::FromCorners((box.Min() - margin) / em, (box.Max() + margin) / em), *uv};
}

std::optional<Rect> GlyphAtlas::Store(const GlyphBitmap& glyph) {
  const int side = texture_->Width(), width = glyph.Width() + 2 * kMargin, height = glyph.Height() + 2 * kMargin;
  if (cursor_.x + width > side) {
    // The next row starts below the tallest picture of this one.
    cursor_ = {0, cursor_.y + rowHeight_};
    rowHeight_ = 0;
  }
  if (cursor_.y + height > side) {
    full_ = true;
    return std::nullopt;
  }

  uint8_t* const pixels = texture_->EditPixels().data();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = pixels + ((cursor_.y + y) * side + cursor_.x + x) * 4;
      // White everywhere, with the shape in alpha alone, so the tint sets the colour and filtering
      // at the edges brings in no dark fringe.
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = glyph.At(x - kMargin, y - kMargin);
    }
  const float unit = 1.f / static_cast<float>(side);
  // Pixel rows count from the top and texture coordinates from the bottom: a picture 32 high in
  // the first row of a 1024 atlas starts at 0.96875.
  const Rect uv{cursor_.x * unit, 1 - (cursor_.y + height) * unit, width * unit, height * unit};
  cursor_.x += width;
  rowHeight_ = std::max(rowHeight_, height);
  return uv;
}

}  // namespace engine
