// The game in real windows of a phone's shapes and of a desktop's landscape: the picture fills the window edge to
// edge, with no black band on any side, at home and in a level, and follows the window at once when it is resized.
// With TROVIX_SHOTS_DIR set, the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/db.h"
#include "data/records/user.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/physics.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_window.h"
#include "foundation/events/event_dispatcher.h"
#include "play/flow/game_manager.h"
#include "puzzle/model/game.h"
#include "play/hud/game_play_layer.h"
#include "play/views/game_view.h"
#include "play/views/level_view.h"
#include "play/views/shelf_view.h"
#include "shell/ui/layer_manager.h"
#include "shell/widgets/m_button.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/xvfb_display.h"

namespace {

using engine::SdlBackend;
using engine::Texture;
using shell::LayerEnum;
using shell::LayerManager;
using testing_support::RunningGame;

// Room for the tallest and the widest window.
constexpr glm::ivec2 kDesktop{2400, 2400};

std::string Name(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

struct Size {
  glm::ivec2 pixels;
};
void PrintTo(const Size& size, std::ostream* os) { *os << Name(size.pixels); }

void Keep(const Texture& picture, const std::string& name) {
  const char* folder = std::getenv("TROVIX_SHOTS_DIR");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(engine::SavePng(picture, std::filesystem::path(folder) / (name + ".png"))) << name;
}

bool Dark(const uint8_t* pixel) { return std::max({pixel[0], pixel[1], pixel[2]}) < 24; }

// The share of dark pixels in the two outermost rows or columns of each edge; a black band makes it 1.
struct Edges {
  double top = 0, bottom = 0, left = 0, right = 0;
};

Edges DarkEdges(const Texture& picture) {
  const int w = picture.Width(), h = picture.Height();
  const auto pixels = picture.Pixels();
  const auto at = [&](int x, int y) { return pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4; };
  const auto row = [&](int y) {
    int dark = 0;
    for (int x = 0; x < w; ++x) dark += Dark(at(x, y));
    return dark / double(w);
  };
  const auto column = [&](int x) {
    int dark = 0;
    for (int y = 0; y < h; ++y) dark += Dark(at(x, y));
    return dark / double(h);
  };
  return {std::max(row(0), row(1)), std::max(row(h - 1), row(h - 2)), std::max(column(0), column(1)),
          std::max(column(w - 1), column(w - 2))};
}

void ExpectNoBlackBand(const Texture& picture, glm::ivec2 window, const std::string& what) {
  ASSERT_EQ(picture.Width(), window.x) << what;
  ASSERT_EQ(picture.Height(), window.y) << what;
  constexpr double kMostDark = 0.05;  // outlines and shadows that happen to touch an edge
  const Edges edges = DarkEdges(picture);
  EXPECT_LT(edges.top, kMostDark) << what << ": the top edge is dark";
  EXPECT_LT(edges.bottom, kMostDark) << what << ": the bottom edge is dark";
  EXPECT_LT(edges.left, kMostDark) << what << ": the left edge is dark";
  EXPECT_LT(edges.right, kMostDark) << what << ": the right edge is dark";
}

// The game's screen in pixels, as a touch or a layout sees it.
glm::ivec2 Screen() {
  const engine::Backend& backend = engine::Engine::Current().GetBackend();
  return {backend.WindowWidth(), backend.WindowHeight()};
}

class AWindow {
 public:
  explicit AWindow(glm::ivec2 size, int level = 10)
      : game_({.passedLevel = level - 1,
               .preset = [] { data::DB::User().SetIsGuideStageIn(true); },
               .backend = [size]() -> std::unique_ptr<engine::Backend> {
                 return SdlBackend::Create({.width = size.x, .height = size.y});
               }}) {}

  RunningGame& Game() { return game_; }
  SdlBackend& Backend() { return dynamic_cast<SdlBackend&>(game_->GetBackend()); }
  Texture Capture() { return Backend().Capture(*game_.engine); }
  void Resize(glm::ivec2 size) {
    SDL_SetWindowSize(Backend().Window().Native(), size.x, size.y);
    game_.Frames(1);
  }

  // From the home screen into the level, through its booster dialog as a player would go on.
  void EnterLevel() {
    LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
    play::GameManager::Instance().CreateLevel();
    const auto playing = [] {
      return play::GameManager::Instance().Playing() && !LayerManager::Instance().IsLayerVisible(LayerEnum::Load);
    };
    game_.RunUntil([&] {
      for (const char* path : {"BoosterDescriptionBox/Root/Play", "BoosterBox/Root/Play"})
        if (engine::SceneObject* play = testing_support::FindNode(path))
          if (auto* button = play->GetComponent<shell::MButton>()) button->ClickSelf();
      return playing();
    });
    // What the level's start popped up, closed as a player would.
    LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
    game_.Seconds(1);
  }
  // As when the stage before it is cleared.
  void GoToStage(int stage) {
    play::GameManager& manager = play::GameManager::Instance();
    manager.Game()->SetCurrentStage(stage);
    foundation::EventDispatcher::DispatchEvent<puzzle::Game::LevelStagePass>(nullptr, stage - 1, stage);
    game_.RunUntil([&] { return !manager.Playing(); });
    game_.RunUntil([&] { return manager.Playing(); });
    game_.Seconds(1);
  }

 private:
  testing_support::XvfbDisplay display_{kDesktop};
  RunningGame game_;
};

// Every corner of every shelf of the stage lies on the game's screen.
void ExpectShelvesOnScreen(const std::string& what) {
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_TRUE(camera) << what;
  const glm::vec2 screen(Screen());
  for (const auto& view : play::GameManager::Instance().GameView()->LevelView()->ShelfViews())
    for (const engine::BoxCollider* collider : view->ShelfObject()->GetComponentsInChildren<engine::BoxCollider>()) {
      const engine::Bounds box = collider->Box().Transformed(collider->Object().GetTransform().WorldMatrix());
      for (const glm::vec3 corner : {box.Min(), box.Max()}) {
        const glm::vec3 point = camera->WorldToScreenPoint(corner);
        EXPECT_TRUE(point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y)
            << what << ": a shelf reaches (" << point.x << ", " << point.y << ")";
      }
    }
}

class TheWindow : public testing::TestWithParam<Size> {};

TEST_P(TheWindow, ShowsHomeAndALevelWithoutABlackBand) {
  const glm::ivec2 size = GetParam().pixels;
  AWindow window(size);
  window.Game().Seconds(1);
  const Texture home = window.Capture();
  Keep(home, "home-" + Name(size));
  ExpectNoBlackBand(home, size, "home at " + Name(size));

  window.EnterLevel();
  const Texture level = window.Capture();
  Keep(level, "level-" + Name(size));
  ExpectNoBlackBand(level, size, "level at " + Name(size));
  ExpectShelvesOnScreen("level at " + Name(size));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TheWindow,
                         testing::Values(Size{{1080, 2340}}, Size{{720, 1280}}, Size{{1600, 900}}),
                         [](const auto& info) { return Name(info.param.pixels); });

// The stage of 120 goods whose corners the prop buttons once covered.
TEST_P(TheWindow, ShowsLevel40sSecondStageWholeBetweenTheHudsRows) {
  const glm::ivec2 size = GetParam().pixels;
  AWindow window(size, 40);
  window.EnterLevel();
  window.GoToStage(1);
  const Texture picture = window.Capture();
  Keep(picture, "level40-stage2-" + Name(size));
  ExpectNoBlackBand(picture, size, "level 40's second stage at " + Name(size));
  ExpectShelvesOnScreen("level 40's second stage at " + Name(size));
}

TEST(TheWindowResized, IsFilledAgainAtOnceAndTheShelvesFollow) {
  AWindow window({720, 1280});
  window.EnterLevel();
  for (const glm::ivec2 size : {glm::ivec2(1600, 900), glm::ivec2(1080, 2340), glm::ivec2(960, 1280)}) {
    window.Resize(size);
    const Texture picture = window.Capture();
    Keep(picture, "resized-" + Name(size));
    ExpectNoBlackBand(picture, size, "resized to " + Name(size));
    ExpectShelvesOnScreen("resized to " + Name(size));
    // The HUD's corners are the screen's.
    const engine::Rect hud = LayerManager::Instance().Object().Rect()->ScreenBounds();
    EXPECT_EQ(glm::ivec2(glm::round(hud.Size())), Screen()) << Name(size);
  }
}

}  // namespace
