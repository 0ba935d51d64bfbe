/*
 * Paints the logo and the sky pixel by pixel and puts together the title art shared by several
 * screens. SetPixel writes single pixels for both pictures, and PaintBox builds the logo from
 * rounded boxes, each blended over the earlier ones. AddTitleArt adds its parts from back to
 * front, from the touch blocker and the sky to the sparkles.
 */
#include "shell/boot/title_art.h"

#include "engine/tween/tweens.h"
#include "engine/ui/backdrop.h"
#include "engine/ui/gradient.h"
#include "engine/ui/raw_image.h"
#include "shell/boot/goods_showcase.h"
#include "shell/kit/kit.h"

namespace shell {
namespace {

using engine::Color;
namespace tween = engine::tween;

// Channels are expected in 0 to 1; adding 0.5 rounds to the nearest byte instead of cutting down.
void SetPixel(std::span<uint8_t> pixels, int index, Color color) {
  const float channels[] = {color.r, color.g, color.b, color.a};
  for (int i = 0; i < 4; ++i) pixels[index * 4 + i] = static_cast<uint8_t>(channels[i] * 255 + 0.5f);
}

engine::TexturePtr PaintSky() {
  constexpr int kHeight = 128;
  const engine::Gradient sky{{{Color::Hex(0x2B7FE8), 0}, {Color::Hex(0x6FD0FF), 0.5f}, {Color::Hex(0x3E9BF0), 1}}, {}};
  auto texture = std::make_shared<engine::Texture>(1, kHeight);
  // Dividing by 127 makes the last row land exactly on the gradient's end. One column is enough,
  // as the sky is stretched over the screen.
  for (int y = 0; y < kHeight; ++y) SetPixel(texture->EditPixels(), y, sky.Evaluate(y / (kHeight - 1.f)));
  return texture;
}

struct RoundedBox {
  float x, y, halfWidth, halfHeight, radius;
  Color color;
};

// The box and a margin of one pixel must lie within the texture, since coordinates are not
// clipped.
void PaintBox(engine::Texture& texture, const RoundedBox& box) {
  const std::span<uint8_t> pixels = texture.EditPixels();
  for (int y = static_cast<int>(box.y - box.halfHeight - 1); y < box.y + box.halfHeight + 1; ++y) {
    for (int x = static_cast<int>(box.x - box.halfWidth - 1); x < box.x + box.halfWidth + 1; ++x) {
      const float dx = std::max(std::abs(x + 0.5f - box.x) - box.halfWidth + box.radius, 0.f);
      const float dy = std::max(std::abs(y + 0.5f - box.y) - box.halfHeight + box.radius, 0.f);
      // Distance is measured from the corner circle's centre. For a half width of 180 and a radius
      // of 84, a pixel centre 179.5 from the middle gives 84.5 - 83.5 = 1, and one at 180.5 gives
      // 0.
      const float cover = std::clamp(box.radius + 0.5f - std::hypot(dx, dy), 0.f, 1.f);
      const int index = y * texture.Width() + x;
      const uint8_t* p = &pixels[index * 4];
      // A clear pixel starts from the box's own colour, so only alpha fades at the edge and no
      // dark rim appears.
      const Color below = p[3] ? Color{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f} : box.color.WithAlpha(0);
      SetPixel(pixels, index, below + (box.color - below) * cover);
    }
  }
}

void AddSparkles(engine::SceneObject& screen) {
  const kit::Place kPlaces[] = {{-285, 420, 56, 56}, {290, 330, 44, 44}, {-310, -40, 40, 40}, {305, -190, 52, 52}};
  double period = 0.8;
  for (const kit::Place& place : kPlaces) {
    engine::Image* sparkle = kit::Picture(screen, "Sparkle", kit::Icon::Sparkle, place);
    tween::Scale(&sparkle->Object(), 0.4f, period)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // The periods run 0.8, 0.97, 1.14 and 1.31 seconds, so the sparkles do not pulse in step.
    period += 0.17;
  }
}

}  // namespace

engine::TexturePtr PaintLogo() {
  auto logo = std::make_shared<engine::Texture>(400, 400);
  PaintBox(*logo, {200, 200, 180, 180, 84, kit::kGold});
  PaintBox(*logo, {200, 200, 162, 162, 68, kit::kCream});
  // Three bottles alike on a shelf.
  const kit::Shades glass = kit::ShadesOf(kit::Tone::Red);
  for (const float x : {108.f, 200.f, 292.f}) {
    PaintBox(*logo, {x, 146, 15, 36, 8, glass.base});
    PaintBox(*logo, {x, 108, 19, 11, 6, kit::kNavy});
    PaintBox(*logo, {x, 218, 37, 64, 26, glass.base});
    PaintBox(*logo, {x, 224, 25, 20, 9, kit::kWhite});
  }
  // Painted last: its top at 281 covers the bottles' feet, which reach 282.
  PaintBox(*logo, {200, 294, 140, 13, 13, kit::kInk});
  return logo;
}

void AddTitleArt(engine::SceneObject& screen) {
  kit::TouchArea(screen, "Blocker");
  engine::SceneObject* sky = kit::Cover(screen, "Sky");
  sky->AddComponent<engine::RawImage>()->SetTexture(PaintSky());
  sky->AddComponent<engine::Backdrop>(engine::Backdrop::Fit::Stretch);
  engine::Image* rays =
      kit::Picture(screen, "Rays", kit::Icon::Rays, {0, -20, 1300, 1300}, kit::kWhite.WithAlpha(0.35f));
  // A full turn ends where it began, so the endless loop restarts without a jump, and linear
  // easing keeps the speed even across the joint.
  tween::LocalRotate(&rays->Object(), {0, 0, -360}, 60, tween::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);

  kit::Node(screen, "Showcase", {0, -20, 640, 600})->AddComponent<GoodsShowcase>();
  // The game's name is the same in every language.
  kit::Label(screen, "Title", "Trovix 3D", {0, 385, 680, 160}, kit::Outlined(112, kit::kGold));
  AddSparkles(screen);
}

}  // namespace shell
