/*
 * Paints the league's medals and gift boxes from vector shapes and keeps the sprites in one map
 * keyed by bare name. Each sprite is handed a function that paints its texture on a fresh canvas,
 * so the drawing code stays apart from naming and lookup. Direct lookup and registration as
 * resources both read this map, so either way leads to the same sprite object.
 */
#include "activities/star_league/star_league_sprites.h"

#include <algorithm>
#include <map>

#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/text/format.h"
#include "shell/kit/art/painter.h"
#include "shell/kit/art/shape.h"

namespace activities {
namespace {

namespace art = shell::kit::art;
using shell::kit::Color;
using shell::kit::Shades;
using shell::kit::ShadesOf;
using shell::kit::Tone;

constexpr float kSize = 100;
constexpr float kPixelsPerUnit = 2;

// Bronze, silver, gold, sapphire, amethyst: one per big rank.
Shades RankShades(int bigRank) {
  // The clamp lets a rank outside the range still get a colour: 0 is painted as 1, and 7 as 5.
  // After it, the default case can only mean rank 5.
  switch (std::clamp(bigRank, 1, kStarLeagueBigRanks)) {
    case 1:
      return {Color::Hex(0xF2B27A), Color::Hex(0xC47A3E), Color::Hex(0x6E3A14)};
    case 2:
      return ShadesOf(Tone::Grey);
    case 3:
      return ShadesOf(Tone::Yellow);
    case 4:
      return ShadesOf(Tone::Blue);
    default:
      return ShadesOf(Tone::Purple);
  }
}

void PaintMedal(art::Painter& p, int bigRank) {
  const Shades ribbon = ShadesOf(Tone::Red);
  // The ribbons come before the disc, which covers their lower ends: the disc reaches up to y = 30
  // (-8 + 38), while the ribbons run from 10 to 48.
  p.Solid(art::Polygon({{-10, 10}, {-30, 48}, {-14, 48}, {0, 22}}).Grown(2), ribbon, 2.5f);
  p.Solid(art::Polygon({{10, 10}, {30, 48}, {14, 48}, {0, 22}}).Grown(2), ribbon, 2.5f);
  const Shades body = RankShades(bigRank);
  p.Solid(art::Circle(0, -8, 38), body);
  p.Fill(art::Circle(0, -8, 28), body.dark.WithAlpha(0.35f));
  // One more tip of the inner star per rank, from a plain circle at rank 1.
  if (bigRank <= 1)
    p.Fill(art::Circle(0, -8, 13), shell::kit::kWhite);
  else
    p.Fill(art::Star(bigRank + 2, 22, 10).Moved(0, -8), shell::kit::kWhite);
  p.Gloss(art::Ellipse(-12, 14, 12, 6).Turned(-25));
}

// A gift box in the rank's colours whose ribbon tells the place: gold, silver, bronze, then plain.
void PaintGift(art::Painter& p, int bigRank, int place) {
  const Shades box = RankShades(bigRank);
  // Third place borrows the bronze of rank 1, so in big rank 1 the box and the third-place ribbon
  // share their shades.
  const Shades ribbon = place == 1   ? ShadesOf(Tone::Yellow)
                        : place == 2 ? Shades{shell::kit::kWhite, Color::Hex(0xDDE3EC), Color::Hex(0x646C7A)}
                        : place == 3 ? RankShades(1)
                                     : ShadesOf(Tone::Green);
  p.Solid(art::Ellipse(0, 0, 15, 8).Edge(7).Turned(30).Moved(16, 31).Mirrored(), ribbon, 3);
  p.Solid(art::Box(0, -19, 68, 50, 7), box);
  p.Solid(art::Box(0, 12, 82, 20, 6), box);
  p.Solid(art::Box(0, -10, 15, 68, 2), ribbon, 2);
  // Places 4 to 10 get no star and the same green ribbon, so within one rank they differ in name
  // only.
  if (place <= 3) p.Fill(art::Star(5, 10, 5).Moved(0, -22), shell::kit::kWhite);
}

struct Atlas {
  std::map<std::string, engine::SpritePtr> sprites;
  Atlas() {
    // The paint function is captured by value, because the sprite holds on to it after this
    // constructor's locals are gone.
    const auto add = [this](const std::string& name, std::function<void(art::Painter&)> paint) {
      sprites[name] = std::make_shared<engine::Sprite>(
          [paint] {
            art::Painter painter({kSize, kSize}, kPixelsPerUnit);
            paint(painter);
            engine::TexturePtr texture = painter.Finish();
            texture->SetSampling(engine::Texture::Filter::Mipmapped, engine::Texture::Wrap::Clamp);
            return texture;
          },
          glm::vec2(kSize), engine::Insets{}, name);
    };
    // Five ranks with one medal and ten gifts each make 55 sprites, named like "StarMedal3" and
    // "StarLeagueGift3_10".
    for (int rank = 1; rank <= kStarLeagueBigRanks; ++rank) {
      add(foundation::Format("StarMedal{0}", rank), [rank](art::Painter& p) { PaintMedal(p, rank); });
      for (int place = 1; place <= kStarLeagueGiftPlaces; ++place)
        add(foundation::Format("StarLeagueGift{0}_{1}", rank, place),
            [rank, place](art::Painter& p) { PaintGift(p, rank, place); });
    }
  }
};

}  // namespace

engine::SpritePtr StarLeagueSprite(const std::string& name) {
  const auto& sprites = engine::Service<Atlas>().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? nullptr : found->second;
}

void RegisterStarLeagueSprites() {
  auto& resources = engine::Service<engine::Resources>();
  // Resource keys carry the folder prefix, as in "Sprites/StarActivity/StarMedal1", whereas
  // StarLeagueSprite expects the name without it.
  for (const auto& [name, sprite] : engine::Service<Atlas>().sprites)
    resources.Register(kStarLeagueAtlas + name, sprite);
}

}  // namespace activities
