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

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
  return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> surface.format->Ashift);
}

struct Rendering {
  SurfacePtr surface;
  SDL_Rect ink{};  // the pixels that are not clear
};

Rendering Render(TTF_Font* font, char32_t character, int outline) {
  if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
  Rendering result{{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface}};
  if (!result.surface) return result;
  const SDL_Surface& surface = *result.surface;
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y)
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  result.ink = {left, top, right - left + 1, bottom - top + 1};
  return result;
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
  if (TTF_Init() != 0) Log::Error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  Reset(kFirstSide);
}

GlyphAtlas::~GlyphAtlas() {
  fonts_.clear();
  TTF_Quit();
}

std::optional<GlyphPicture> GlyphAtlas::Find(const Font& font, char32_t character, float size, float outline) {
  if (font.Files().empty() || size <= 0) return std::nullopt;
  TTF_Font* file = Open(font.Files()[font.GetGlyph(character).file].native());
  if (!file) return std::nullopt;
  const int pixels = std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, kMaxGlyphSize);
  const int stroke = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixels / size))) : 0;
  const auto [entry, added] = pictures_.try_emplace({character, pixels, stroke, file});
  if (added) entry->second = Rasterise(file, character, pixels, stroke);
  return entry->second;
}

bool GlyphAtlas::MakeRoomIfFull() {
  if (!full_) return false;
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
  TTF_SetFontSize(font, size);
  Rendering glyph = Render(font, character, 0);
  if (SDL_RectEmpty(&glyph.ink)) return std::nullopt;

  // The surface grows to the left and upwards for a glyph that reaches beyond the pen or the ascent.
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
  const glm::vec2 pen(std::max(0, -minX), std::max(TTF_FontAscent(font), maxY));
  const glm::vec2 center(glyph.ink.x + glyph.ink.w / 2.f - pen.x, pen.y - glyph.ink.y - glyph.ink.h / 2.f);

  if (outline > 0) glyph = Render(font, character, outline);
  const std::optional<Rect> uv = SDL_RectEmpty(&glyph.ink) ? std::nullopt : Store(*glyph.surface, glyph.ink);
  if (!uv) return std::nullopt;
  const glm::vec2 half = glm::vec2(glyph.ink.w, glyph.ink.h) / 2.f + static_cast<float>(kMargin);
  const auto em = static_cast<float>(size);
  return GlyphPicture{Rect::FromCorners((center - half) / em, (center + half) / em), *uv};
}

std::optional<Rect> GlyphAtlas::Store(const SDL_Surface& surface, const SDL_Rect& area) {
  const int side = texture_->Width(), width = area.w + 2 * kMargin, height = area.h + 2 * kMargin;
  if (cursor_.x + width > side) {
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
      const SDL_Point source{area.x + x - kMargin, area.y + y - kMargin};
      uint8_t* pixel = pixels + ((cursor_.y + y) * side + cursor_.x + x) * 4;
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = SDL_PointInRect(&source, &area) ? AlphaAt(surface, source.x, source.y) : 0;
    }
  const float unit = 1.f / static_cast<float>(side);
  const Rect uv{cursor_.x * unit, 1 - (cursor_.y + height) * unit, width * unit, height * unit};
  cursor_.x += width;
  rowHeight_ = std::max(rowHeight_, height);
  return uv;
}

}  // namespace engine
