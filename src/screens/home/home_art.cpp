/*
 * Registers the home screen's painted art with the resource service under fixed paths.
 * RegisterHomeArt hands over sprites that carry a paint function, and templates whose builder
 * fills a given root object. Both kinds of callback can run after RegisterHomeArt has returned, so
 * they capture what they need by value.
 */
#include "screens/home/home_art.h"

#include <span>

#include "engine/graphics/texture.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/gradient.h"
#include "engine/ui/sprite.h"
#include "shell/kit/art/painter.h"
#include "shell/kit/art/pictures.h"
#include "shell/kit/kit.h"

namespace screens {
namespace {

namespace kit = shell::kit;
namespace art = shell::kit::art;
using engine::Color;

constexpr int kHeight = 256;

// The colour list does not own its numbers; PaintSky copies them into gradient keys before it
// returns, so a Sky need not outlive that call. At least two colours are needed, because the key
// step divides by their count less one.
struct Sky {
  const char* name;
  std::initializer_list<uint32_t> colors;  // top to bottom
};

// Painted when first shown: a tall gradient that the screen stretches.
engine::SpritePtr PaintSky(const Sky& sky) {
  std::vector<engine::Gradient::ColorKey> keys;
  const float step = 1.f / static_cast<float>(sky.colors.size() - 1);
  float at = 0;
  // The exchange yields the old position and moves `at` on by one step: three colours land at 0,
  // 0.5 and 1.
  for (const uint32_t color : sky.colors) keys.push_back({Color::Hex(color), std::exchange(at, at + step)});
  const engine::Gradient gradient{keys, {}};
  const auto paint = [gradient]() -> engine::TexturePtr {
    // One pixel per row is enough, since the colour changes only from top to bottom.
    auto texture = std::make_shared<engine::Texture>(1, kHeight);
    const std::span<uint8_t> pixels = texture->EditPixels();
    for (int y = 0; y < kHeight; ++y) {
      // Dividing by kHeight - 1 puts row 255 exactly at 1, so the last colour is reached.
      const Color c = gradient.Evaluate(static_cast<float>(y) / (kHeight - 1));
      const float channels[] = {c.r, c.g, c.b, 1};
      // Adding 0.5 makes the cast round instead of cut: a channel of 0.5 becomes 128, not 127.
      for (int i = 0; i < 4; ++i) pixels[y * 4 + i] = static_cast<uint8_t>(channels[i] * 255 + 0.5f);
    }
    return texture;
  };
  return std::make_shared<engine::Sprite>(paint, glm::vec2(720, 1280), engine::Insets{}, std::string(sky.name));
}

// A festival look of an icon: the icon under a cap of snow and a star.
engine::SpritePtr PaintWinter(kit::Icon icon, const char* name) {
  // Stays null if no drawing has this icon, and then just the snow and the star are painted. The
  // lambda keeps the bare pointer, so the drawings must still exist when it runs.
  const art::IconDrawing* found = nullptr;
  for (const auto drawings : art::IconDrawings())
    for (const art::IconDrawing& drawing : drawings)
      if (drawing.icon == icon) found = &drawing;
  const auto paint = [found]() -> engine::TexturePtr {
    art::Painter painter(glm::vec2(art::kIconSize), 2);
    // The icon goes first so that the snow and the star lie on top of it.
    if (found) found->paint(painter);
    painter.Fill(art::Ellipse(0, 34, 40, 13), kit::kWhite);
    painter.Fill(art::Circle(-22, 40, 9), kit::kWhite);
    painter.Fill(art::Circle(24, 38, 8), kit::kWhite);
    painter.Solid(art::Star(5, 14, 6).Moved(30, 30), kit::ShadesOf(kit::Tone::Yellow), 2);
    return painter.Finish();
  };
  return std::make_shared<engine::Sprite>(paint, glm::vec2(art::kIconSize), engine::Insets{}, std::string(name));
}

struct Poster {
  const char* path;
  kit::Icon icon;
  const char* key;
  kit::Tone tone;
};

void BuildPoster(engine::SceneObject& root, const Poster& poster) {
  kit::Stretch(root);
  auto* card = kit::Panel(root, "Card", kit::Skin::Pill, {0, 0, 420, 96}, kit::ShadesOf(poster.tone).base);
  kit::Picture(card, "Icon", poster.icon, {-165, 2, 84, 84});
  kit::Caption(card, "Text", poster.key, {40, 0, 320, 80}, kit::Outlined(34));
}

}  // namespace

void RegisterHomeArt() {
  auto& resources = engine::Service<engine::Resources>();
  const Sky skies[] = {{"Sky", {0x2B7FE8, 0x6FD0FF, 0x3E9BF0}},
                       {"Meadow", {0x58B7F2, 0xBDEBFF, 0x7BD36A, 0x3C9A45}},
                       {"Sunset", {0x5B3F9E, 0xF0748A, 0xFFC46B}},
                       {"Night", {0x0E1A44, 0x2C3E8C, 0x6A5ACD}},
                       {"Mint", {0x2FB5A5, 0x9BF0D6, 0x4CC3B0}}};
  for (const Sky& sky : skies) resources.Register(std::string("textures/backgrounds/") + sky.name, PaintSky(sky));

  resources.Register("Sprites/Festival/HighGiftIcon", PaintWinter(kit::Icon::Gift, "HighGiftIconWinter"));
  resources.Register("Sprites/Festival/LowGiftIcon", PaintWinter(kit::Icon::GiftBag, "LowGiftIconWinter"));
  resources.Register("Sprites/Festival/GoldBlockProgressBackground",
                     PaintWinter(kit::Icon::Coins, "GoldBlockProgressBackgroundWinter"));
  // The pass entrance's festival figure: its ticket under snow, swaying.
  const engine::SpritePtr winterTicket = PaintWinter(kit::Icon::Ticket, "BattlePassIconWinter");
  // The builder holds its own reference to the sprite, so the figures built from this template
  // share one ticket picture.
  resources.RegisterTemplate("Prefabs/Festival/BattlePassIcon", [winterTicket](engine::SceneObject& root) {
    kit::Stretch(root);
    engine::Image* figure = kit::Picture(root, "Figure", winterTicket, {0, 5, 58, 58});
    engine::tween::LocalRotate(&figure->Object(), {0, 0, 8}, 1.2)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  });
  // The same gift icons without snow, for the paths outside the festival set.
  resources.Register("Sprites/Home/HighGiftIcon", kit::SpriteOf(kit::Icon::Gift));
  resources.Register("Sprites/Home/LowGiftIcon", kit::SpriteOf(kit::Icon::GiftBag));

  const Poster posters[] = {{"prefabs/posters/FreshGoods", kit::Icon::Gift, "Language2201", kit::Tone::Orange},
                            {"prefabs/posters/Combo", kit::Icon::Flame, "Language2202", kit::Tone::Red},
                            {"prefabs/posters/Stars", kit::Icon::Star, "Language2203", kit::Tone::Purple}};
  // Each builder copies its poster, because the array is gone once this function returns.
  for (const Poster& poster : posters)
    resources.RegisterTemplate(poster.path, [poster](engine::SceneObject& root) { BuildPoster(root, poster); });
}

}  // namespace screens
