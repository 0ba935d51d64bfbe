/*
 * Paints the three place trophies in code from one shape and three sets of metal shades. The
 * sprites sit together in one service object, and a lookup by place returns a shared pointer to
 * one of them.
 */
#include "activities/common/place_pictures.h"

#include <array>
#include <string>

#include "engine/services.h"
#include "shell/kit/art/painter.h"
#include "shell/kit/art/shape.h"

namespace activities {
namespace {

namespace art = shell::kit::art;
using shell::kit::Color;
using shell::kit::Shades;

constexpr float kSize = 100;

// In order of place, since the index is the place minus one.
constexpr Shades kMetals[kPlacePictures] = {
    {Color::Hex(0xFFEE70), Color::Hex(0xFFC41F), Color::Hex(0xB36D05)},
    {shell::kit::kWhite, Color::Hex(0xC9D1DC), Color::Hex(0x5C6573)},
    {Color::Hex(0xF2B27A), Color::Hex(0xC47A3E), Color::Hex(0x6E3A14)},
};

void PaintTrophy(art::Painter& p, const Shades& metal) {
  const Shades wood{Color::Hex(0xD98F4A), Color::Hex(0xA85E28), Color::Hex(0x5E3012)};
  // The handles come first, so the cup painted next covers their inner parts.
  p.Solid(art::Circle(29, 20, 13).Edge(6).Mirrored(), metal, 3);
  // The second box cuts the rounded top off the first, leaving a flat rim over a round bowl; the
  // narrow box adds the stem.
  p.Solid((art::Box(0, 28, 56, 72, 28) & art::Box(0, 10, 60, 64)) | art::Box(0, -18, 12, 28), metal);
  p.Solid(art::Box(0, -37, 50, 16, 5), wood);
  p.Fill(art::Star(5, 12, 6).Grown(2).Moved(0, 19), shell::kit::kWhite);
}

struct Trophies {
  std::array<engine::SpritePtr, kPlacePictures> sprites;
  Trophies() {
    // The painting function captures the index by value, so it stays valid after the loop has
    // ended.
    for (int i = 0; i < kPlacePictures; ++i)
      sprites[i] = std::make_shared<engine::Sprite>(
          [i] {
            art::Painter painter({kSize, kSize}, 2);
            PaintTrophy(painter, kMetals[i]);
            engine::TexturePtr texture = painter.Finish();
            texture->SetSampling(engine::Texture::Filter::Mipmapped, engine::Texture::Wrap::Clamp);
            return texture;
          },
          glm::vec2(kSize), engine::Insets{}, "Place" + std::to_string(i + 1));
  }
};

}  // namespace

// Place 1 gives index 0; 0 and 4 give null.
engine::SpritePtr PlacePicture(int place) {
  if (place < 1 || place > kPlacePictures) return nullptr;
  return engine::Service<Trophies>().sprites[static_cast<std::size_t>(place - 1)];
}

}  // namespace activities
