/*
 * Runs the engine in a real SDL window and checks what reaches the screen and the input state.
 * Keys and text are pushed into SDL's event queue and take effect in the next RunFrame, while
 * drawing is judged from a captured picture reduced to the box around its lit pixels. The canvas
 * measures 720 by 1280 units on a window of 180 by 320 pixels, and both have their centre at pixel
 * (90, 160).
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "support/windowed_engine.h"

namespace engine {
namespace {

// A quarter of the reference size: four canvas units to a pixel.
class UiWindow : public ::testing::Test {
 protected:
  // Around the pixels that are not black, Y up.
  Rect Ink() {
    // The picture's rows are counted from the top, so the row is flipped to make Y point up. Only
    // the red byte is tested. If nothing is lit, the corners stay at 1e6 and 0, which matches no
    // expectation.
    const Texture picture = world.Capture();
    glm::vec2 min(1e6f), max(0.f);
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
      if (picture.Pixels()[i * 4] < 64) continue;
      const glm::vec2 pixel(i % picture.Width(), picture.Height() - 1 - i / picture.Width());
      min = glm::min(min, pixel);
      max = glm::max(max, pixel + 1.f);
    }
    return Rect::FromCorners(min, max);
  }
  void PressKey(SDL_Keycode code, Uint16 modifiers = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    // With the scancode unknown, only the keycode can identify the key. No key-up event follows.
    event.key.keysym = {SDL_SCANCODE_UNKNOWN, code, modifiers, 0};
    SDL_PushEvent(&event);
    world->RunFrame();
  }

  testing_support::WindowedEngine world{{.width = 180, .height = 320}};
  SceneObject& canvas = Canvas::CreateRoot("Canvas")->Object();
};

TEST_F(UiWindow, MaskClipsAnUprightPicture) {
  SceneObject* mask = canvas.AddChild("Mask");
  mask->AddComponent<RectMask>()->RT().SetSizeDelta({200, 400});
  auto* image = mask->AddChild("Picture")->AddComponent<RawImage>();
  image->RT().SetSizeDelta({720, 1280});
  image->SetTexture(std::make_shared<Texture>(1, 2, std::vector<uint8_t>(4, 255)));  // only its top row shows
  image->GetTexture()->SetSampling(Texture::Filter::Nearest, Texture::Wrap::Clamp);
  // The mask covers x 65 to 115 and y 110 to 210. Only the picture's upper half is white, so the
  // ink starts at y 160; drawn upside down, it would fill 110 to 160 instead.
  const Rect ink = Ink();
  EXPECT_LE(glm::distance(ink.Min(), {65, 160}), 1.5f);  // multisampling may spill a pixel
  EXPECT_LE(glm::distance(ink.Max(), {115, 210}), 1.5f);
}

TEST_F(UiWindow, TextIsDrawnWhereItIsMeasuredEvenAfterTheAtlasFilledUp) {
  auto* label = canvas.AddChild("Label")->AddComponent<Text>("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  for (const float size : {1000, 960, 920, 880}) {
    label->SetFontSize(size);
    world->RunFrame();
  }
  label->SetText("HIMNH");
  label->SetFontSize(160);
  // These capitals have no descenders, so the lowest ink is the line they stand on. The looser
  // tolerance for the width leaves room for the blank margins beside the outer letters.
  const Rect ink = Ink();
  EXPECT_NEAR(ink.width, label->PreferredWidth() / 4, 5);
  EXPECT_NEAR(ink.Center().x, 90, 1);
  EXPECT_NEAR(ink.y, 160 + label->Layout().end.y / 4, 1);
}

TEST_F(UiWindow, KeyboardAndClipboardReachTheFocusedFieldAndEscapeOnlyEndsTheEditing) {
  auto* field = canvas.AddChild("Field")->AddComponent<InputField>();
  field->ActivateInputField();
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  world->RunFrame();
  SDL_strlcpy(typed.text.text, "añ", sizeof typed.text.text);
  SDL_PushEvent(&typed);
  SDL_SetClipboardText("xy");
  // A plain V adds nothing because characters arrive as text events. With Ctrl it pastes, giving
  // "añxy", and Backspace then removes the y.
  PressKey(SDLK_v);
  PressKey(SDLK_v, KMOD_LCTRL);
  PressKey(SDLK_BACKSPACE);
  EXPECT_EQ(field->GetText(), "añx");

  PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(field->IsFocused());
  // Without a focused field the same key does count as Back, as the next test shows.
  EXPECT_FALSE(world->GetInput().KeyDown(Key::Back));
}

TEST_F(UiWindow, TheWindowsKeysReachTheInputAndEscapeAlsoCountsAsBack) {
  const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Return},
                                              {SDLK_SPACE, Key::Space},   {SDLK_PAUSE, Key::Pause},
                                              {SDLK_MENU, Key::Menu},     {SDLK_F1, Key::F1},
                                              {SDLK_AC_BACK, Key::Back}};
  for (const auto& [code, key] : keys) {
    PressKey(code);
    EXPECT_TRUE(world->GetInput().KeyDown(key)) << SDL_GetKeyName(code);
    // Checked for each key, so a Back left over from the Escape frame would fail at Return.
    EXPECT_EQ(world->GetInput().KeyDown(Key::Back), key == Key::Escape || key == Key::Back) << SDL_GetKeyName(code);
  }
  PressKey(SDLK_a);
  EXPECT_FALSE(world->GetInput().KeyDown(Key::F1));
}

}  // namespace
}  // namespace engine
