/*
 * Covers widgets that alter a mesh or material, play values over time, or move a node, along with
 * the sprites they draw on. Mesh tests read the generated vertices directly and compare positions
 * with colours or texture coordinates. Timed tests advance the game by chosen steps and check the
 * state between them, so the step lengths are part of what is expected. Nodes are 100 x 100 and
 * centred on their pivot unless a test moves it.
 */
#include "data/prop_id.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/canvas_group.h"
#include "shell/kit/sprites.h"
#include "shell/widgets/fill_number.h"
#include "shell/widgets/fly_item.h"
#include "shell/widgets/tween_components.h"
#include "shell/widgets/ui_gradient.h"
#include "shell/widgets/ui_grayscale_image.h"
#include "shell/widgets/ui_mirror.h"
#include "support/canvas_test.h"

namespace shell {
namespace {

using engine::Color;
using engine::Gradient;
using engine::SceneObject;
using engine::UiMaterial;
using ::testing::ElementsAre;
using testing_support::IsAt;
using VisualWidgets = testing_support::CanvasTest;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// The x and the colour of each vertex pair.
std::vector<std::pair<float, Color>> Pairs(const engine::UiMesh& mesh) {
  std::vector<std::pair<float, Color>> pairs;
  // Vertices come in twos that share an x, so reading the even ones is enough; the mesh must hold
  // an even number.
  for (std::size_t i = 0; i < mesh.vertices.size(); i += 2)
    pairs.emplace_back(mesh.vertices[i].position.x, mesh.vertices[i].color);
  return pairs;
}

TEST_F(VisualWidgets, GradientHasAPairAtEveryKeyInOrderOfTime) {
  using Pair = std::pair<float, Color>;
  auto* graphic = AddNode(canvas)->AddComponent<UIGradient>();
  // Without a gradient nothing is drawn.
  EXPECT_TRUE(MeshOf(graphic).vertices.empty());

  // Time t lies at x = -50 + 100 * t. Colour and alpha keys are merged: the alpha key at 0.25 adds
  // a pair at -25, where the colour is halfway from red to blue. The right edge gets a pair
  // although no key lies there.
  graphic->SetGradient(Gradient{{{kRed, 0}, {kBlue, 0.5f}}, {{0, 0}, {1, 0.25f}}});
  EXPECT_THAT(Pairs(MeshOf(graphic)), ElementsAre(Pair{-50, kRed.WithAlpha(0)}, Pair{-25, {0.5f, 0, 0.5f, 1}},
                                                  Pair{0, kBlue}, Pair{50, kBlue}));

  // In fixed mode a colour holds up to its key, so two pairs share x = 0 to make a hard edge. The
  // indices form two separate quads, with no triangle across the step. An empty alpha list means
  // opaque.
  graphic->SetGradient(Gradient{{{kRed, 0.5f}, {kBlue, 1}}, {}, Gradient::Mode::Fixed});
  EXPECT_THAT(Pairs(MeshOf(graphic)), ElementsAre(Pair{-50, kRed}, Pair{0, kRed}, Pair{0, kBlue}, Pair{50, kBlue}));
  EXPECT_THAT(MeshOf(graphic).indices, ElementsAre(0, 2, 3, 3, 1, 0, 4, 6, 7, 7, 5, 4));
}

TEST_F(VisualWidgets, GradientEffectColoursByPlaceLessTheOffset) {
  SceneObject* node = AddBox(canvas);
  node->AddComponent<UIGradientColor>(Gradient::Between(kRed, kBlue))->Offset = 0.25f;
  for (const engine::UiVertex& vertex : MeshOf(node->GetComponent<engine::Graphic>()).vertices)
    EXPECT_EQ(vertex.color, vertex.position.y < 0 ? kRed : (Color{0.25f, 0, 0.75f, 1}));
}

TEST_F(VisualWidgets, MirrorPutsThePicturesOriginInEveryCorner) {
  SceneObject* node = AddBox(canvas);
  // With the pivot in the corner, positions run from 0 to 100, which puts the middle at 50, 50.
  node->Rect()->SetPivot({0, 0});
  node->AddComponent<UIMirror>(true, true);
  const engine::UiMesh mesh = MeshOf(node->GetComponent<engine::Graphic>());
  // Mirroring both ways makes four quads of six indices.
  EXPECT_EQ(mesh.indices.size(), 24u);
  std::vector<glm::vec2> origins;
  for (const engine::UiVertex& vertex : mesh.vertices) {
    if (vertex.uv == glm::vec2(0, 0)) origins.push_back(vertex.position);
    // The opposite corner of the picture must meet in the middle in all four copies.
    if (vertex.uv != glm::vec2(1, 1)) continue;
    EXPECT_THAT(vertex.position, IsAt(50, 50));
  }
  EXPECT_THAT(origins, ElementsAre(IsAt(0, 0), IsAt(100, 0), IsAt(0, 100), IsAt(100, 100)));
}

TEST_F(VisualWidgets, GreyImageGetsItsOwnMaterialBack) {
  auto* image = AddNode(canvas)->AddComponent<UIGrayscaleImage>();
  image->SetMaterial(UiMaterial::Additive);
  image->SetGrayscale(true);
  // The repeated call must not store the grey material as the one to give back.
  image->SetGrayscale(true);
  EXPECT_EQ(image->GetMaterial(), UiMaterial::Grey);
  image->SetGrayscale(false);
  EXPECT_EQ(image->GetMaterial(), UiMaterial::Additive);
}

TEST_F(VisualWidgets, FillNumberPlaysItsModelsOneAfterAnother) {
  // Marks the end of a model in the list of values; no model here passes through -1.
  constexpr float kEnded = -1;
  auto* number = canvas->AddComponent<FillNumber>();
  std::vector<float> seen;
  number->OnValueChanged.AddListener([&](float value) { seen.push_back(value); });
  number->OnFadeEnded.AddListener([&] { seen.push_back(kEnded); });
  number->InitFadeList({{0, 10, 1}, {3, 7, 0}, {10, 20, 1}});
  // One value per frame: 7.5, then 10 with the surplus time dropped, then 7 at once for the model
  // without duration, then 17.5.
  game.Frames(4, 0.75);
  // Clearing during the third model still reports its end, but 20 is never reached and the later
  // frames add nothing.
  number->ClearModels();
  game.Frames(2, 0.75);
  EXPECT_THAT(seen, ElementsAre(7.5f, 10, kEnded, 7, kEnded, 17.5f, kEnded));

  number->InitFade(0, 8, 2);
  EXPECT_EQ(number->Value(), 0);
  number->SetRatio(0.25f);
  EXPECT_EQ(number->Value(), 2);
}

TEST_F(VisualWidgets, FlyItemDipsArrivesAndCanFlyAgain) {
  SceneObject *node = AddNode(canvas), *sky = AddNode(canvas);
  const engine::Transform& transform = node->GetTransform();
  auto* item = node->AddComponent<FlyItem>();
  int arrivals = 0;
  // Counts an arrival only if the item is already free and hidden when the callback runs, so a
  // callback may launch the item again.
  const auto arrived = [&] { arrivals += item->isFree && !node->ActiveSelf(); };

  item->Fly(sky, {0, 0, 0}, {50, 60, 0}, arrived);
  game.Seconds(0.65);
  EXPECT_THAT(transform.WorldPosition(), IsAt(50, 60));
  EXPECT_THAT(transform.LocalScale(), IsAt(0.4, 0.4));

  item->Fly2D(sky, {0, 0, 0}, {200, 300, 0}, arrived);
  game.Seconds(0.1);
  EXPECT_TRUE(!item->isFree && node->ActiveSelf() && node->Parent() == sky);
  // The target is above, yet the item first dips below its start. Its scale is back at 1 after the
  // last flight had left it at 0.4.
  EXPECT_LT(transform.LocalPosition().y, -20);
  EXPECT_THAT(transform.LocalScale(), IsAt(1, 1));
  game.Seconds(0.55);
  EXPECT_THAT(transform.LocalPosition(), IsAt(200, 300));

  item->Fly2D(sky, {0, 0, 0}, {1, 1, 0}, [&] { ++arrivals; });
  // Destroying the item in flight drops the callback, so the count stays at the two completed
  // flights.
  game->Destroy(item);
  game.Seconds(1);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(VisualWidgets, TweenComponentsKeepTheirTimesAndStopWhenHidden) {
  SceneObject* node = AddNode(canvas);
  const engine::Transform& transform = node->GetTransform();
  node->AddComponent<TweenScale>();
  node->AddComponent<TweenRotate>();
  node->AddComponent<TweenFade>();
  // The starting pose is applied as soon as the component is added, before a frame has run; z is
  // left at 1.
  EXPECT_EQ(transform.LocalScale(), glm::vec3(0, 0, 1));

  game.Frames(1, 0.15);
  EXPECT_NEAR(node->GetComponent<engine::CanvasGroup>()->Alpha(), 0.75f, 0.001);
  // Steps add up: the scale peaks at 0.35 s and has settled at 1 by 0.75 s.
  game.Frames(1, 0.2);
  EXPECT_THAT(transform.LocalScale(), IsAt(1.1, 1.1));
  game.Frames(1, 0.4);
  EXPECT_THAT(transform.LocalScale(), IsAt(1, 1));
  game.Frames(3, 1);
  EXPECT_NEAR(transform.LocalEulerAngles().z, 270, 0.1);

  node->SetActive(false);
  game.Frames(1, 1);
  // A second spent hidden leaves the angle where it was.
  EXPECT_NEAR(transform.LocalEulerAngles().z, 270, 0.1);
  node->GetComponent<TweenScale>()->bLoop = true;
  node->SetActive(true);
  game.Frames(1, 1.35);  // in the second loop's hold
  EXPECT_THAT(transform.LocalScale(), IsAt(1.1, 1.1));
}

TEST_F(VisualWidgets, EveryPropHasAnIconAndEveryIconADrawing) {
  // Registration has to come first, as the icons are then loaded by path, with the number of the
  // prop at the end, such as prop10 for 10.
  kit::RegisterSprites();
  for (const auto& [prop, name] : data::kPropNames) {
    const std::string path = "Sprites/Icon/prop" + std::to_string(static_cast<int>(prop));
    EXPECT_TRUE(engine::Service<engine::Resources>().Load<engine::Sprite>(path)) << name;
  }
  // Spinner is the upper bound, so an icon placed after it would go unchecked.
  for (int icon = 0; icon <= static_cast<int>(kit::Icon::Spinner); ++icon)
    EXPECT_TRUE(kit::SpriteOf(static_cast<kit::Icon>(icon))) << icon;
}

}  // namespace
}  // namespace shell
