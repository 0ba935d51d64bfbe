/*
 * Turns one character into a cropped 8-bit coverage bitmap and can thicken it for an outline.
 * Render draws through SDL2_ttf, keeps the alpha inside the ink box and records where that box
 * lies relative to the pen. Widened stamps discs for the covered pixels into a larger bitmap,
 * keeping the strongest coverage where discs overlap.
 */
#include "engine/sdl/ui/glyph_bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
  return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
}

// The pixels that are not clear.
SDL_Rect InkOf(const SDL_Surface& surface) {
  // Without ink, right and bottom stay at -1, so the size comes out zero or negative and
  // SDL_RectEmpty catches it.
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

GlyphBitmap GlyphBitmap::Render(TTF_Font* font, char32_t character, int pixelSize) {
  TTF_SetFontSize(font, pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
  if (SDL_RectEmpty(&ink)) return {};

  // The surface grows to the left and upwards for a glyph that reaches beyond the pen or the ascent.
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  // With an ascent of 20, a lower maxY and ink from row 5, the top lies 15 above the baseline.
  GlyphBitmap glyph(ink.x + std::min(0, minX), std::max(TTF_FontAscent(font), maxY) - ink.y, ink.w, ink.h);
  for (int y = 0; y < ink.h; ++y)
    for (int x = 0; x < ink.w; ++x) glyph.coverage_[y * ink.w + x] = AlphaAt(*surface, ink.x + x, ink.y + y);
  return glyph;
}

GlyphBitmap GlyphBitmap::Widened(int radius) const {
  if (radius <= 0 || Empty()) return *this;
  GlyphBitmap wide(left_ - radius, top_ + radius, width_ + 2 * radius, height_ + 2 * radius);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (At(x, y) == 0) continue;
      // A pixel with four full neighbours adds nothing beyond the discs nearer the edge, so it
      // only fills itself.
      const bool inner = std::min({At(x - 1, y), At(x + 1, y), At(x, y - 1), At(x, y + 1)}) == 255;
      // A partly covered pixel has the true edge that much nearer.
      wide.Stamp(x + radius, y + radius, inner ? 0 : radius, radius + At(x, y) / 255.f);
    }
  return wide;
}

void GlyphBitmap::Stamp(int x, int y, int reach, float radius) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      uint8_t& pixel = coverage_[(y + dy) * width_ + x + dx];
      if (pixel == 255) continue;
      // For radius 2.2, a pixel 1 away gets 255 and one 2 away gets about 51.
      const float covered = std::clamp(radius - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
      pixel = std::max(pixel, static_cast<uint8_t>(covered * 255));
    }
}

}  // namespace engine
