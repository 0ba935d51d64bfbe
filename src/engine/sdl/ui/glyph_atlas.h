#pragma once
// Rasterises characters with SDL2_ttf, at the size they have on the screen, into one texture.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/graphics/texture.h"
#include "engine/sdl/ui/glyph_bitmap.h"
#include "engine/ui/text/glyph_source.h"

namespace engine {

class GlyphAtlas final : public GlyphSource {
 public:
  GlyphAtlas();
  ~GlyphAtlas() override;

  std::optional<GlyphPicture> Find(const Font& font, char32_t character, float size, float outline) override;
  TexturePtr Atlas() const override { return texture_; }

  // When a character found no room: starts over, empty and if possible larger, and answers true.
  bool MakeRoomIfFull();

 private:
  using FontPtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
  using Key = std::tuple<char32_t, int, int, const TTF_Font*>;  // character, size and outline in pixels, file

  void Reset(int side);
  TTF_Font* Open(const std::string& file);
  std::optional<GlyphPicture> Rasterise(TTF_Font* font, char32_t character, int size, int outline);
  // The texture coordinates that the glyph was copied to.
  std::optional<Rect> Store(const GlyphBitmap& glyph);

  std::map<std::string, FontPtr> fonts_;
  std::map<Key, std::optional<GlyphPicture>> pictures_;
  TexturePtr texture_;
  glm::ivec2 cursor_{0};
  int rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine
