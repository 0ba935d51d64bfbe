// Compares a fixed scene with reference/shop_dialog.png. After an intended change of its look, run the test with
// TROVIX_UPDATE_REFERENCE=1 and check the new picture.
#include <gtest/gtest.h>

#include "engine/art/goods_art.h"
#include "engine/art/room_art.h"
#include "engine/art/shelf_art.h"
#include "engine/sdl/png_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/windowed_engine.h"

namespace engine {
namespace {

// Rasterisers differ on single edge pixels; a missing letter or item changes many in one place.
constexpr int kChannelTolerance = 32;
// A block holds 144 pixels, so about a tenth of them may differ before the picture is refused.
constexpr int kBlockSide = 12;
constexpr int kDifferingPixelsPerBlock = 14;

void AddShop(SceneObject& root) {
  art::AddShelfCamera(root);
  art::AddRoom(root, "Mint");
  constexpr const char* kGoods[] = {"Cola", "Milk", "Apple", "Cactus", "Duck", "Donut", "Teddy"};
  for (int shelf = 0; shelf < 6; ++shelf) {
    SceneObject& cell = *root.AddChild("Cell");
    // Six cells in three columns and two rows: shelf 4 gets column 4 % 3 - 1 = 0 and row 4 / 3 + 1
    // = 2. The divisions are meant to be whole numbers.
    cell.GetTransform().SetLocalPosition({glm::vec2(shelf % 3 - 1, shelf / 3 + 1) * art::kShelfPitch, 0});
    art::AddShelfCubby(cell, 4.5f);
    // The seven goods repeat over the 18 places: place 1 of shelf 2 is number 7 and starts again
    // with "Cola".
    for (int place = 0; place < 3; ++place)
      art::AddGoods(cell, kGoods[(shelf * 3 + place) % 7]).GetTransform().SetLocalPosition({1.5f * (place - 1), 0, 0});
  }
}

template <class T, class... Args>
T* Add(SceneObject& parent, glm::vec2 position, glm::vec2 size, Color color, Args... args) {
  // The extra arguments go to the component's constructor, a sprite for an Image or the text and
  // font size for a Text. The graphic is returned so that callers can set more on it or hang
  // children below its object.
  T* graphic = parent.AddChild("Part")->AddComponent<T>(args...);
  graphic->RT().SetAnchoredPosition(position);
  graphic->RT().SetSizeDelta(size);
  graphic->SetColor(color);
  return graphic;
}

SpritePtr RoundedSprite() {
  constexpr int kSide = 64;
  std::vector<uint8_t> pixels(kSide * kSide * 4, 255);
  for (int i = 0; i < kSide * kSide; ++i) {
    // Distance from the pixel to the rim of the disc, positive inside. Clamped to 0 to 1 it
    // becomes the alpha, which smooths the edge: pixel (0, 31) lies 31.504 from the centre,
    // leaving 0.496 and an alpha of 126.
    const float inside = kSide / 2.f - glm::length(glm::vec2(i % kSide, i / kSide) - (kSide - 1) / 2.f);
    pixels[i * 4 + 3] = static_cast<uint8_t>(255 * glm::clamp(inside, 0.f, 1.f));
  }
  // Borders of 31 on a side of 64 leave only the middle two pixels to stretch, so the round
  // corners keep their shape on panels and buttons of any larger size.
  return std::make_shared<Sprite>(std::make_shared<Texture>(kSide, kSide, pixels), Insets::All(31));
}

void AddDialog(SceneObject& canvas) {
  const SpritePtr rounded = RoundedSprite();
  const Color white = Color::White(), green = Color::Hex(0x54C41F);
  Add<Image>(canvas, {0, 0}, {720, 1280}, Color::Black().WithAlpha(0.25f));
  SceneObject& panel = Add<Image>(canvas, {0, -230}, {620, 560}, Color::Hex(0xFFF6E2), rounded)->Object();
  SceneObject& title = Add<Text>(panel, {0, 200}, {560, 90}, white, "Level complete!", 68)->Object();
  title.AddComponent<Outline>(Color::Hex(0x1753A8), glm::vec2(6));
  title.AddComponent<Shadow>(Color::Black().WithAlpha(0.4f), glm::vec2(0, -6));
  // Long enough to need wrapping, with accented and Cyrillic letters, so missing glyphs or a
  // changed line break alter the picture.
  Add<Text>(panel, {0, 70}, {520, 140}, Color::Hex(0x6B3F24), "Every shelf is tidy again. ¡Qué rápido! Молодец!", 42)
      ->SetWrap(true);
  Add<Image>(panel, {-60, -70}, {400, 44}, green, rounded)->SetFillAmount(0.7f);
  auto* dial = Add<Image>(panel, {210, -70}, {64, 64}, Color::Hex(0xFF8E1F), rounded);
  dial->SetFillMethod(FillMethod::Radial);
  dial->SetFillAmount(0.7f);
  // The sign of x tells the buttons apart: the left one is the grey "Home", the right one the
  // ordinary "Next".
  for (const float x : {-140.f, 140.f}) {
    auto* button = Add<Image>(panel, {x, -190}, {250, 96}, green, rounded);
    button->SetMaterial(x < 0 ? UiMaterial::Grey : UiMaterial::Default);
    Add<Text>(button->Object(), {0, 0}, {250, 96}, white, x < 0 ? "Home" : "Next", 48);
  }
}

// The most pixels beyond the tolerance in any one block.
int WorstBlock(const Texture& a, const Texture& b) {
  // One extra block per row and column takes the remainder when a side is not a multiple of 12:
  // 640 / 12 is 53, so rows 636 to 639 fall into block row 53.
  const int blocksPerRow = a.Width() / kBlockSide + 1;
  std::vector<int> differing(blocksPerRow * (a.Height() / kBlockSide + 1));
  const uint8_t *first = a.Pixels().data(), *second = b.Pixels().data();
  // Both pictures are walked by the first one's size, so they must have equal sizes; the test
  // asserts that beforehand. In a 360 wide picture, pixel 9015 is row 25, column 15, which counts
  // for block 2 * 31 + 1 = 63. Alpha is not compared.
  for (int i = 0; i < a.Width() * a.Height(); ++i, first += 4, second += 4)
    if (std::max({std::abs(first[0] - second[0]), std::abs(first[1] - second[1]), std::abs(first[2] - second[2])}) >
        kChannelTolerance)
      ++differing[i / a.Width() / kBlockSide * blocksPerRow + i % a.Width() / kBlockSide];
  return std::ranges::max(differing);
}

TEST(Screenshot, ShopWithADialogMatchesTheReference) {
  testing_support::WindowedEngine world({.width = 360, .height = 640});
  AddShop(*world->CreateObject("Shop"));
  AddDialog(Canvas::CreateRoot("Canvas")->Object());
  const Texture picture = world.Capture();

  // The reference is found beside this source file, while the actual picture goes to the working
  // directory.
  const auto path = std::filesystem::path(__FILE__).parent_path() / "reference/shop_dialog.png";
  // Saved before the load below, so an updating run compares the picture with itself.
  if (std::getenv("TROVIX_UPDATE_REFERENCE")) SavePng(picture, path);
  const TexturePtr reference = LoadPng(path);
  ASSERT_TRUE(reference);
  ASSERT_EQ(glm::ivec2(picture.Width(), picture.Height()), glm::ivec2(reference->Width(), reference->Height()));
  const auto actual = std::filesystem::absolute("shop_dialog.actual.png");
  // The message after the check is evaluated only on failure, so a passing run writes no picture.
  EXPECT_LE(WorstBlock(picture, *reference), kDifferingPixelsPerBlock)
      << (SavePng(picture, actual) ? "see " + actual.string() : "");
}

}  // namespace
}  // namespace engine
