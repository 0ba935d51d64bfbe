// The shelves and goods of a stage stay clear of every widget of the HUD, and a touch on a good reaches the level,
// on each screen shape the game takes: the HUD as the game builds it, with every widget a level can show shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/art/room_art.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/renderer.h"
#include "engine/services.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "levelbot/play_driver.h"
#include "play/hud/game_play_layer.h"
#include "play/views/shelf_framing.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "shown_level.h"

namespace play {
namespace {

using engine::Rect;
using engine::SceneObject;
using testing_support::FindNode;
using testing_support::LevelGame;

struct Shape {
  int width, height;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// 9:16, 9:19.5, the widest and the narrowest phone, and a landscape desktop window.
constexpr Shape kShapes[] = {{720, 1280}, {1080, 2340}, {960, 1280}, {720, 1680}, {1600, 900}};

// The HUD's widgets, each with what it may show: the level's badges, clock, pause, stars, stages, gold blocks and
// combo; the prop buttons with their locks, counts and free pills, the no-ads offer; the player level's bar, the
// special reward's gold and the banner ad. The prop guide's glow is left out: a light behind the button.
constexpr const char* kWidgets[] = {"Top/Level",     "Top/HardLevel",  "Top/Clock",    "Top/Stop",
                                    "Top/Stars",     "Top/Stages",     "Top/GoldBlock", "Top/Combo",
                                    "Top/ComboText", "Props/Hint",     "Props/Freeze",  "Props/NoAds",
                                    "UserLevel/Bar", "SpecialRewardLayer/GoldInfo"};
// Drawn over the HUD, by a canvas of its own.
constexpr const char* kBanner = "AdBanner/Strip";

// The widget at the path below the HUD, or the banner.
SceneObject* WidgetAt(const std::string& path) {
  if (path == kBanner) return FindNode(kBanner);
  SceneObject* hud = FindNode("GamePlayLayer");
  return hud ? hud->Find(path) : nullptr;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.width > 0.5f && both.height > 0.5f;
}

Rect Union(const std::optional<Rect>& a, const Rect& b) {
  return a ? Rect::FromCorners(glm::min(a->Min(), b.Min()), glm::max(a->Max(), b.Max())) : b;
}

void Visit(SceneObject& node, const std::function<void(SceneObject&)>& visit) {
  visit(node);
  for (const auto& child : node.Children()) Visit(*child, visit);
}

struct Widget {
  std::string name;
  Rect shown;
};

// Shows each widget with every part it has, and takes where its pictures and texts lie.
struct HudSnapshot {
  std::vector<Widget> widgets;
  Rect playArea;

  static HudSnapshot Take() {
    HudSnapshot snapshot;
    std::vector<std::string> paths(std::begin(kWidgets), std::end(kWidgets));
    paths.emplace_back(kBanner);
    for (const std::string& path : paths) {
      SceneObject* widget = WidgetAt(path);
      if (!widget) {
        ADD_FAILURE() << "no " << path;
        continue;
      }
      Visit(*widget, [](SceneObject& part) {
        if (part.Name() != "Effect") part.SetActive(true);
      });
    }
    engine::Engine::Current().Step(1.0 / 60);
    for (const std::string& path : paths) {
      SceneObject* widget = WidgetAt(path);
      if (!widget) continue;
      std::optional<Rect> shown;
      Visit(*widget, [&](SceneObject& part) {
        const auto* graphic = part.GetComponent<engine::Graphic>();
        if (part.ActiveInTree() && graphic && graphic->Enabled()) shown = Union(shown, part.Rect()->ScreenBounds());
      });
      if (shown) snapshot.widgets.push_back({path, *shown});
    }
    snapshot.playArea = FindNode(std::string("GamePlayLayer/") + GamePlayLayer::kPlayArea)->Rect()->ScreenBounds();
    return snapshot;
  }

  void ExpectClear(const Rect& content, const std::string& what) const {
    for (const Widget& widget : widgets)
      EXPECT_FALSE(Overlap(content, widget.shown))
          << what << " " << Describe(content) << " is under " << widget.name << " " << Describe(widget.shown);
  }
};

// Where the boxes of what the node draws, the pictures on its shelves' fronts among them, lie on the screen.
std::optional<Rect> Projected(const engine::Camera& camera, const SceneObject& node) {
  std::optional<Rect> shown;
  for (const glm::vec3& corner : DrawnCorners(node)) {
    const glm::vec2 at(camera.WorldToScreenPoint(corner));
    shown = Union(shown, Rect{at.x, at.y, 0, 0});
  }
  return shown;
}

// The fault as it was found: level 40's second stage of 120 goods, played to, on every shape.
TEST(TheHud, LeavesEveryShelfAndGoodOfLevel40sSecondStageClearAndToTheTouch) {
  LevelGame game(40);
  game.PlayUntil([] { return LevelGame::Manager().CurrentStage() == 1; });
  game.RunUntil([] { return LevelGame::Manager().Playing(); });
  game.Seconds(1);
  for (const Shape& shape : kShapes) {
    game.backend->SetWindowSize(shape.width, shape.height);
    game.Frames(2);
    const HudSnapshot hud = HudSnapshot::Take();
    const engine::Camera& camera = *engine::Camera::Main();
    int goods = 0;
    for (const auto& view : LevelGame::Manager().GameView()->LevelView()->ShelfViews()) {
      const SceneObject& cell = *view->ShelfObject()->Parent();
      const std::string shelf = shape.Name() + " shelf " + std::to_string(view->Shelf()->Index());
      if (const auto shown = Projected(camera, cell)) hud.ExpectClear(*shown, shelf);
      for (puzzle::Product* product : view->Shelf()->AllProducts()) {
        const ProductView* look = ProductView::GetProductView(product);
        if (!look || !look->Node() || !look->Node()->ActiveInTree()) continue;
        const auto shown = Projected(camera, *look->Node());
        if (!shown) continue;
        ++goods;
        hud.ExpectClear(*shown, shelf + " good " + std::to_string(product->ID()));
        const engine::PointerHit hit = engine::Service<engine::UiSystem>().Raycast(shown->Center());
        EXPECT_TRUE(hit.node && hit.node->Name() == "Input")
            << shelf << ": a touch on good " << product->ID() << " lands on " << (hit.node ? hit.node->Name() : "");
      }
    }
    EXPECT_GT(goods, 40) << shape.Name();
  }
}

// Builds each stage of a shipped level with its views, as the game does, without a game around it.
class StageBuilder : public ShownLevel {
 public:
  StageBuilder() { puzzle::HardDifficultyManager::Instance().InitData(); }
  void TestBody() override {}

  // Where the stage's drawn boxes reach furthest: the few corners that the framing and the screen bounds depend on,
  // as the game shows the stage, slid to the middle.
  std::vector<glm::vec3> FurthestCorners(int level, int stage) {
    if (stage == 0) {
      if (view_) view_->Destroy();
      view_.reset();
      // As a player who has come so far.
      levelbot::PreparePlayer(level);
      Build(level);
      LoadViews();
    } else {
      game_->SetCurrentStage(stage);
      game_->Level().FillAllShelves();
      Run(view_->LevelView()->Load(game_->StageInfos()[stage].Shelves));
    }
    // The locks and the counts on the shelves' fronts, as the game puts them up.
    Run(game_->Level().ResetShelvesLock(game_->StageInfos()[stage]));
    Run(game_->Level().ResetShelvesInfo());
    const auto& models = builder_.Scene().ShelfModels();
    for (int i = 0; i < static_cast<int>(models.size()); ++i) models[i]->SetActive(i == stage);
    Pass(1);
    const std::vector<glm::vec3> corners =
        DrawnCorners(*models[stage], glm::vec3(LevelSceneSpace() * static_cast<float>(stage), 0.f, 0.f));
    // Seen from the camera, a point's place on the screen follows its direction alone.
    const engine::Camera& camera = Camera();
    std::vector<glm::vec3> furthest;
    for (int axis = 0; axis < 2; ++axis)
      for (const bool most : {false, true}) {
        const auto tangent = [&](const glm::vec3& point) {
          const glm::vec4 seen = camera.ViewMatrix() * glm::vec4(point, 1.f);
          return seen[axis] / seen.z;
        };
        const auto found = std::ranges::minmax_element(corners, {}, tangent);
        furthest.push_back(most ? *found.max : *found.min);
      }
    return furthest;
  }
  int Stages() const { return static_cast<int>(game_->StageInfos().size()); }

 private:
  // How far apart ShownLevel stands the stages' models, as the game does.
  static float LevelSceneSpace() { return 20; }
  const engine::Camera& Camera() {
    if (!camera_) camera_ = &engine::art::AddShelfCamera(*world_->CreateObject("Eye"));
    return *camera_;
  }
  engine::Camera* camera_ = nullptr;
};

struct StageCorners {
  int level, stage;
  std::vector<glm::vec3> corners;
};

// Every stage of levels 1-200, built and framed as the game frames it, against the HUD of each shape.
TEST(EveryStage, OfLevels1To200StaysClearOfTheHudOnEveryShape) {
  std::vector<StageCorners> stages;
  {
    StageBuilder builder;
    for (int level = 1; level <= 200; ++level)
      for (int stage = 0; stage == 0 || stage < builder.Stages(); ++stage)
        stages.push_back({level, stage, builder.FurthestCorners(level, stage)});
  }
  LevelGame game(40);
  engine::Camera& camera = *engine::Camera::Main();
  const engine::Lens design = camera.Object().GetComponent<ShelfFraming>()->Design();
  const engine::Lens shown = camera.GetLens();
  for (const Shape& shape : kShapes) {
    game.backend->SetWindowSize(shape.width, shape.height);
    game.Frames(2);
    const HudSnapshot hud = HudSnapshot::Take();
    const Rect screen{0, 0, float(game.backend->WindowWidth()), float(game.backend->WindowHeight())};
    for (const auto& [level, stage, corners] : stages) {
      camera.SetLens(FramePoints(camera, design, corners, hud.playArea));
      std::optional<Rect> reach;
      for (const glm::vec3& corner : corners) {
        const glm::vec2 at(camera.WorldToScreenPoint(corner));
        reach = Union(reach, Rect{at.x, at.y, 0, 0});
      }
      const std::string what =
          "level " + std::to_string(level) + " stage " + std::to_string(stage + 1) + " at " + shape.Name();
      hud.ExpectClear(*reach, what);
      EXPECT_EQ(reach->Intersection(screen), *reach) << what << " " << Describe(*reach) << " leaves the screen";
      if (testing::Test::HasFailure()) break;
    }
  }
  camera.SetLens(shown);
  EXPECT_GT(stages.size(), 250u);
}

}  // namespace
}  // namespace play
