/*
 * Small scenes are drawn in a real window and single pixels of the captured picture are read back.
 * The fixture's camera looks at the origin from +Z, and ColorAt converts scene units into that
 * picture's pixels. The tests cover draw order and blending, lighting and tint, outlines, and a
 * second camera drawing into a texture.
 */
#include <gtest/gtest.h>

#include "engine/scene3d/camera.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/shapes.h"
#include "engine/scene3d/sprite_renderer.h"
#include "support/windowed_engine.h"

namespace engine {
namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// A 200 x 320 window whose camera shows 10 pixels per unit, from the +Z side.
class SceneRendering : public testing::Test {
 protected:
  // Limited to layer 0, so that an object put on another layer is left to the second camera.
  SceneRendering() { AddCamera().SetCullingMask(MaskOf(0)); }

  Camera& AddCamera() {
    SceneObject* object = world_->CreateObject("Camera");
    object->GetTransform().SetLocalPosition({0, 0, 20});
    // Turned to look towards -Z, which puts +X on the left of the picture; ColorAt subtracts x for
    // that reason.
    object->GetTransform().SetLocalEulerAngles({0, 180, 0});
    return *object->AddComponent<Camera>(Lens{.orthographic = true, .orthographicSize = 16});
  }
  MeshRenderer& Add(const Shape& shape, Material material = Unlit(Blend::Opaque)) {
    return *world_->CreateObject("Shape")->AddComponent<MeshRenderer>(shape.ToMesh(),
                                                                      std::make_shared<Material>(std::move(material)));
  }
  static Material Unlit(Blend blend) {
    Material material;
    material.shading = Shading::Unlit;
    material.blend = blend;
    return material;
  }
  uint32_t ColorAt(float x, float y) {
    // Every call captures again, so changes made between two checks are seen. Units map to pixels
    // from the centre (100, 160): the point (3, 5) is column 70, row 110.
    const Texture picture = world_.Capture();
    const uint8_t* p = &picture.Pixels()[(int(160 - y * 10) * picture.Width() + int(100 - x * 10)) * 4];
    return p[0] << 16 | p[1] << 8 | p[2];
  }

  testing_support::WindowedEngine world_{{.width = 200, .height = 320}};
};

TEST_F(SceneRendering, NearerHidesFartherAndBlendedLiesOverBoth) {
  // The additive box is added first and stands nearest. It must still be drawn after the opaque
  // ones, or its blue would not be added to the red behind it.
  Add(shapes::Box({4, 4, 1}, kWhite).At(3, 5, 4), Unlit(Blend::Additive)).OwnMaterial()->color = Color::Hex(kBlue);
  MeshRenderer& red = Add(shapes::Box({8, 4, 1}, kRed).At(0, 5, 2));
  Add(shapes::Box({16, 16, 1}, kGreen));
  EXPECT_EQ(ColorAt(-3, 5), kRed);
  EXPECT_EQ(ColorAt(3, 5), kRed | kBlue);
  EXPECT_EQ(ColorAt(0, -5), kGreen);

  *red.SharedMesh() = *shapes::Box({8, 4, 1}, kRed).At(0, -5, 2).ToMesh();
  // The vertices were replaced inside the same Mesh object, so the renderer has to be told that
  // its contents differ.
  red.SharedMesh()->MarkChanged();
  EXPECT_EQ(ColorAt(0, -5), kRed);
}

TEST_F(SceneRendering, LightComesFromAboveAndTintMultiplies) {
  MeshRenderer& ball = Add(shapes::Sphere(8, 0xC0C0C0, 24), {});
  const uint32_t lit = ColorAt(2, 4);
  EXPECT_GT(lit & 0xFF, (ColorAt(-4, -5) & 0xFF) + 40);
  ball.OwnMaterial()->color = Color::Hex(kGreen);
  // Full green keeps that channel as lit and sets the others to zero, which is what the bit mask
  // does.
  EXPECT_EQ(ColorAt(2, 4), lit & kGreen);
}

TEST_F(SceneRendering, OutlineSurroundsTheMeshWithoutCoveringIt) {
  MeshRenderer& ball = Add(shapes::Sphere(4, kRed, 24));
  auto mask = std::make_shared<Material>(), fill = std::make_shared<Material>();
  mask->shading = Shading::OutlineMask;
  fill->shading = Shading::OutlineFill;
  mask->zTest = fill->zTest = CompareFunction::Disabled;
  fill->outlineWidth = 20;
  // The same sphere is drawn three times: itself, the mask and the widened fill. With a radius of
  // 4, the white rim shows at 4.5 and has ended by 5.5.
  ball.SetMaterials({ball.SharedMaterials()[0], mask, fill});
  EXPECT_EQ(ColorAt(3.5f, 0), kRed);
  EXPECT_EQ(ColorAt(4.5f, 0), kWhite);
  EXPECT_EQ(ColorAt(0, 5.5f), 0u);
}

TEST_F(SceneRendering, SecondCameraDrawsItsLayerUprightIntoATexture) {
  const int stage = NameToLayer("ProductUnlock");
  Add(shapes::Box({8, 8, 1}, kRed).At(8, 8)).Object().SetLayer(stage);
  EXPECT_EQ(ColorAt(8, 8), 0u);

  Camera& second = AddCamera();
  second.SetCullingMask(MaskOf(stage));
  second.SetBackgroundColor(Color::Hex(kBlue));
  second.SetTargetTexture(Texture::CreateRenderTarget(64, 64));
  // The texture shows 32 x 32 units on a sprite of 8 x 8, a quarter of the size, so the box at (8,
  // 8) appears at (2, 2). A flipped picture would put the red at one of the two blue points.
  world_->CreateObject("Picture")->AddComponent<SpriteRenderer>(second.TargetTexture(), glm::vec2(8));
  EXPECT_EQ(ColorAt(2, 2), kRed);
  EXPECT_EQ(ColorAt(2, -2), kBlue);
  EXPECT_EQ(ColorAt(-2, 2), kBlue);
}

}  // namespace
}  // namespace engine
