/*
 * Window shapes, pointer input and the event loop of the SDL backend are tested from plain
 * arithmetic up to a real window. Letterbox decides which part of the window the game occupies,
 * SdlPointers turns SDL events into game pointers within that part, and the backend joins both
 * each frame. Events are built by hand and either translated directly or pushed into SDL's queue
 * before a frame runs.
 */
#include <gtest/gtest.h>

#include "engine/sdl/sdl_window.h"
#include "support/windowed_engine.h"

namespace engine {
namespace {

using Type = PointerEvent::Type;

SDL_Event Mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;  // a motion event keeps its position in the same place
  event.button.y = y;
  return event;
}

SDL_Event Finger(SDL_EventType type, SDL_FingerID id) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = id;
  // SDL gives touch positions as fractions of the window: in 1000 x 640 pixels this is (500, 160),
  // and (180, 160) once a left bar of 320 is taken off.
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.25f;
  return event;
}

TEST(Letterbox, FillsEveryPhoneShapeAndCentresTheGameInAnyOther) {
  const struct {
    glm::ivec2 window;
    Letterbox expected;
  } cases[] = {
      {{720, 1280}, {{0, 0}, {720, 1280}}},      // 9:16
      {{1080, 2340}, {{0, 0}, {1080, 2340}}},    // 9:19.5
      {{720, 1680}, {{0, 0}, {720, 1680}}},      // 9:21, the narrowest
      {{960, 1280}, {{0, 0}, {960, 1280}}},      // 3:4, the widest
      {{1600, 900}, {{462, 0}, {675, 900}}},     // landscape: a 3:4 column
      {{900, 640}, {{210, 0}, {480, 640}}},      // a little too wide
      {{600, 2000}, {{0, 300}, {600, 1400}}},    // narrower than 9:21: a band
      {{1, 1}, {{0, 0}, {1, 1}}},
  };
  for (const auto& [window, expected] : cases) {
    // Allowed shapes run from 9:21 to 3:4, and anything outside is cut to the nearer limit and
    // centred. For 1600 x 900 the width becomes 900 * 3 / 4 = 675, with (1600 - 675) / 2 = 462
    // left after rounding down.
    const Letterbox screen = Letterbox::Within(window, 9.f / 21, 3.f / 4);
    EXPECT_EQ(screen.origin, expected.origin) << window.x << "x" << window.y;
    EXPECT_EQ(screen.size, expected.size) << window.x << "x" << window.y;
    EXPECT_EQ(screen.Covers(window), expected.size == window) << window.x << "x" << window.y;
  }
}

TEST(SdlPointers, MapsMouseAndFingersIntoTheLetterboxOfAHighDpiWindow) {
  SdlPointers pointers;
  // The window has two pixels per unit, and the game gets 360 x 640 pixels with a bar of 320 on
  // each side. A mouse x of 160 becomes 320 - 320 = 0, while 159 still falls on the bar.
  pointers.SetWindow({500, 320}, {1000, 640}, Letterbox::Fit({1000, 640}, {720, 1280}));
  // The steps share one SdlPointers and depend on their order. A press on a bar is ignored along
  // with its release, but a press begun inside is followed out over the bar, here to x = 300 - 320
  // = -20. A released id is given to the next pointer, so finger 78 gets 0 while 77 keeps 1.
  const struct {
    const char* what;
    SDL_Event event;
    std::optional<PointerEvent> expected;
  } steps[] = {
      {"hover", Mouse(SDL_MOUSEMOTION, 200, 10), {}},
      {"press on a bar", Mouse(SDL_MOUSEBUTTONDOWN, 159, 10), {}},
      {"its release", Mouse(SDL_MOUSEBUTTONUP, 200, 10), {}},
      {"right button", Mouse(SDL_MOUSEBUTTONDOWN, 200, 10, SDL_BUTTON_RIGHT), {}},
      {"press", Mouse(SDL_MOUSEBUTTONDOWN, 160, 10), {{Type::Down, 0, {0, 20}}}},
      {"second pointer", Finger(SDL_FINGERDOWN, 77), {{Type::Down, 1, {180, 160}}}},
      {"drag over a bar", Mouse(SDL_MOUSEMOTION, 150, 10), {{Type::Move, 0, {-20, 20}}}},
      {"release", Mouse(SDL_MOUSEBUTTONUP, 150, 10), {{Type::Up, 0, {-20, 20}}}},
      {"freed id", Finger(SDL_FINGERDOWN, 78), {{Type::Down, 0, {180, 160}}}},
      {"lift", Finger(SDL_FINGERUP, 77), {{Type::Up, 1, {180, 160}}}},
  };
  for (const auto& step : steps) {
    const auto event = pointers.Translate(step.event);
    ASSERT_EQ(event.has_value(), step.expected.has_value()) << step.what;
    if (!event) continue;
    EXPECT_EQ(event->type, step.expected->type) << step.what;
    EXPECT_EQ(event->pointerId, step.expected->pointerId) << step.what;
    EXPECT_EQ(event->position, step.expected->position) << step.what;
  }

  // Finger 78 is the only pointer still down. Once cancelled it is forgotten, so its real release
  // later yields nothing.
  const auto cancelled = pointers.CancelAll();
  ASSERT_EQ(cancelled.size(), 1u);
  EXPECT_EQ(cancelled[0].type, Type::Cancel);
  EXPECT_FALSE(pointers.Translate(Finger(SDL_FINGERUP, 78)));
}

TEST(SdlBackend, OpensAtTheLargestSizeOfItsShapeThatTheDesktopHolds) {
  // The virtual desktop is 1280 square: a 1080x2340 window does not fit it.
  testing_support::WindowedEngine world({.width = 1080, .height = 2340});
  const glm::ivec2 size = world.backend->Window().Size();
  EXPECT_LE(size.y, 1280);
  // A lower bound as well, since a needlessly small window would also keep the shape.
  EXPECT_GT(size.y, 1000);
  EXPECT_NEAR(size.x / double(size.y), 1080 / 2340.0, 0.01);
  // A phone's shape fills the window.
  const glm::ivec2 screen(world.backend->WindowWidth(), world.backend->WindowHeight());
  EXPECT_EQ(screen, world.backend->Window().PixelSize());
}

TEST(SdlBackend, FollowsResizeMouseEscapeAndClose) {
  testing_support::WindowedEngine world({.width = 180, .height = 320});
  // Resized before the click is queued, so the click has to be mapped with the new size: the bar
  // is (900 - 480) / 2 = 210 wide and x = 450 becomes 240.
  SDL_SetWindowSize(world.backend->Window().Native(), 900, 640);
  SDL_Event event = Mouse(SDL_MOUSEBUTTONDOWN, 450, 100);
  SDL_PushEvent(&event);
  // SDL_PushEvent copied the click, so the variable can be reused. It is cleared because the event
  // kinds share one union and the mouse fields would remain in the key event.
  event = {};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&event);
  world->RunFrame();
  // Wider than 3:4: the game's column is 480 of the 900.
  EXPECT_EQ(world.backend->WindowWidth(), 480);
  EXPECT_EQ(world.backend->WindowHeight(), 640);
  EXPECT_EQ(world->GetInput().Pointers().at(0).position, glm::vec2(240, 100));
  EXPECT_TRUE(world->GetInput().KeyDown(Key::Back));

  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  // Up to 100 frames are allowed, but the queued quit ends the loop in the first.
  EXPECT_EQ(world->Run(100), 1);
}

}  // namespace
}  // namespace engine
