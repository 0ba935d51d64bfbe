/*
 * Checks the geometry the UI produces, without rendering it. Single graphics are examined as
 * meshes in their own coordinates, with the origin at the centre of the node; whole canvases go
 * through the UI system's items into a DrawList, whose batches and vertices are in screen pixels.
 * Filled shapes are compared by area and centre, so those tests do not depend on how a shape is
 * cut into triangles.
 */
#include "engine/graphics/texture.h"
#include "engine/scene3d/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using testing_support::IsAt;

class UiDrawing : public testing_support::CanvasTest {
 protected:
  static DrawList Drawn() {
    DrawList list;
    list.Build(Service<UiSystem>().Items());
    return list;
  }
};

struct Coverage {
  float area = 0;
  glm::vec2 center{0.f};
};

// Sums the triangles' areas and weights each triangle's middle by its area. Overlapping triangles
// count twice, so an area that matches also speaks against overlaps. An empty mesh keeps its
// centre at zero instead of dividing by zero.
Coverage CoverageOf(const UiMesh& mesh) {
  Coverage total;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
    const float area = std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    total.area += area;
    total.center += (corner(0) + corner(1) + corner(2)) / 3.f * area;
  }
  if (total.area > 0) total.center /= total.area;
  return total;
}

TEST_F(UiDrawing, FillCoversItsShareFromTheRightSide) {
  struct Case {
    FillMethod method;
    float amount, area;
    glm::vec2 center;
  };
  // The full image has an area of 20000. A horizontal quarter is the strip from x -100 to -50,
  // centred on -75; a radial quarter is the top right one, as the fill starts at the top and runs
  // clockwise. An amount of 7 counts as 1, and NaN draws nothing.
  const Case cases[] = {
      {FillMethod::Horizontal, .25, 5000, {-75, 0}}, {FillMethod::HorizontalFromRight, .25, 5000, {75, 0}},
      {FillMethod::Vertical, .5, 10000, {0, -25}},   {FillMethod::VerticalFromTop, .5, 10000, {0, 25}},
      {FillMethod::Radial, .25, 5000, {50, 25}},     {FillMethod::RadialCounterClockwise, .5, 10000, {-50, 0}},
      {FillMethod::Radial, 7, 20000, {0, 0}},        {FillMethod::Radial, NAN, 0, {0, 0}},
  };
  auto* image = AddNode(canvas, {0, 0}, {200, 100})->AddComponent<Image>();
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);
    const Coverage coverage = CoverageOf(MeshOf(image));
    EXPECT_NEAR(coverage.area, c.area, 0.5);
    EXPECT_THAT(coverage.center, IsAt(c.center.x, c.center.y));
  }
}

TEST_F(UiDrawing, NineSliceKeepsCornersAndStaysInsideItsAtlasRegion) {
  SpriteAtlas atlas(std::make_shared<Texture>(80, 40));
  atlas.Add("panel", {40, 0, 40, 40}, Insets::All(10));
  auto* image = AddNode(canvas, {0, 0}, {200, 100})->AddComponent<Image>(atlas.GetSprite("panel"));

  UiMesh mesh = MeshOf(image);
  // Nine quads of four vertices each; the checks below index into them, so a wrong count ends the
  // test.
  ASSERT_EQ(mesh.vertices.size(), 36u);
  // The region starts at x 40 of 80, hence u 0.5. Vertex 2 is the inner corner of the first quad,
  // 10 texels further in: 50 / 80 = 0.625 and 10 / 40 = 0.25.
  EXPECT_THAT(mesh.vertices[0].uv, IsAt(0.5, 0));
  EXPECT_THAT(mesh.vertices[2].position, IsAt(-90, -40));
  EXPECT_THAT(mesh.vertices[2].uv, IsAt(0.625, 0.25));

  image->RT().SetSizeDelta({200, 10});  // too low for its borders
  mesh = MeshOf(image);
  // Borders of 10 + 10 do not fit into a height of 10, so they shrink by half in both directions.
  // The corner becomes 5 by 5 and the middle row has no height left.
  EXPECT_THAT(mesh.vertices[2].position, IsAt(-95, 0));
  EXPECT_NEAR(CoverageOf(mesh).area, 2000, 0.5);
  EXPECT_EQ(atlas.GetSprite("other"), nullptr);
}

TEST_F(UiDrawing, NestedMasksIntersectAndCullWhatIsOutside) {
  SceneObject* outer = AddNode(canvas, {0, 0}, {200, 200});
  outer->AddComponent<RectMask>();
  SceneObject* inner = AddNode(outer, {100, 0}, {100, 400});
  inner->AddComponent<RectMask>();
  AddBox(inner);
  // Spans y 750 to 850, which lies within the inner mask but above the outer one's edge at 740, so
  // it must not be drawn.
  AddBox(inner, {0, 160});
  AddBox(canvas);

  const DrawList list = Drawn();
  ASSERT_EQ(list.Batches().size(), 2u);
  // The outer mask covers x 260 to 460 and y 540 to 740, the inner one x 410 to 510 and y 440 to
  // 840; this is their overlap.
  EXPECT_EQ(list.Batches()[0].clip, (Rect{410, 540, 50, 200}));
  EXPECT_EQ(list.Batches()[0].indexCount, 6u);
  EXPECT_FALSE(list.Batches()[1].clip);
}

TEST_F(UiDrawing, GroupsMultiplyOpacityAndLikeGraphicsShareABatch) {
  canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  AddBox(canvas);
  AddBox(canvas)->GetComponent<Graphic>()->SetAlpha(0);
  AddBox(canvas)->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  AddBox(canvas)->GetComponent<Graphic>()->SetMaterial(UiMaterial::Grey);

  const DrawList list = Drawn();
  ASSERT_EQ(list.Batches().size(), 2u);
  // The invisible second box is left out, so the batch holds the first and third boxes with six
  // indices each. Vertex 4 therefore belongs to the third, whose opacity is 0.5 * 0.5, or 64 of
  // 255.
  EXPECT_EQ(list.Batches()[0].indexCount, 12u);
  EXPECT_EQ(list.Vertices()[0].color[3], 128);
  EXPECT_EQ(list.Vertices()[4].color[3], 64);
}

TEST_F(UiDrawing, ShadowLiesBehindAndFadesWithItsGraphic) {
  auto* graphic = AddBox(canvas)->GetComponent<Graphic>();
  graphic->SetAlpha(0.5f);
  auto* shadow = graphic->Object().AddComponent<Shadow>(Color{1, 0, 0, 0.5f}, glm::vec2(2, -3));
  const UiMesh mesh = MeshOf(graphic);
  // The shadow's vertices come first so that the graphic covers them. Its corner is (-50, -50)
  // moved by the offset, and its alpha is 0.5 * 0.5.
  EXPECT_THAT(mesh.vertices.front().position, IsAt(-48, -53));
  EXPECT_EQ(mesh.vertices.front().color, (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(mesh.vertices.back().color, graphic->GetColor());
  shadow->SetEnabled(false);
  EXPECT_EQ(MeshOf(graphic).vertices.size(), 4u);
}

TEST_F(UiDrawing, WorldCanvasIsSeenThroughTheCameraBelowTheScreenCanvas) {
  SceneObject* eye = game->CreateObject("Camera");
  eye->SetTag(Camera::kMainTag);
  const Camera* camera = eye->AddComponent<Camera>();
  AddBox(canvas, {-300, -500});
  SceneObject* sign = game->CreateObject("Sign");
  sign->AddComponent<Canvas>()->SetWorldSpace(true);
  sign->GetTransform().SetLocalPosition({1, 2, 10});
  AddBox(sign, {0, 0}, {2, 2});
  game.Frames(1);

  // The sign's lower left corner is (1, 2) less half its size. It is the first vertex drawn
  // although the sign was created after the screen canvas's box.
  const glm::vec3 corner = camera->WorldToScreenPoint({0, 1, 10});
  EXPECT_THAT(Drawn().Vertices().at(0).position, IsAt(corner.x, corner.y));
  // The point is the middle of the sign, yet a world canvas does not catch the pointer.
  EXPECT_EQ(Service<UiSystem>().Raycast(camera->WorldToScreenPoint({1, 2, 10})).node, nullptr);
}

}  // namespace
}  // namespace engine
