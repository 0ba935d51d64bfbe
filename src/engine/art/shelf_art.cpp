/*
 * Builds the wooden cubbies and the shadow beneath them, and hangs them on a cell. A cubby is a
 * chain of four-cornered outlines at different depths, with bands of faces stretched between them,
 * plus a back wall of planks. Shading is fixed in the vertex colours. Meshes are built on first
 * use for a width and then shared by later cubbies of that width.
 */
#include "engine/art/shelf_art.h"

#include <map>

#include "engine/art/flat_art.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene_object.h"

namespace engine::art {
namespace {

constexpr float kBoard = 0.15f;
// What the pitch leaves after the opening and the top board: 3.1 - 2.75 - 0.15 = 0.2. Deriving it
// keeps stacked cubbies touching.
constexpr float kFloorBoard = kShelfPitch.y - kShelfHeight - kBoard;
constexpr float kBack = -2.05f;

constexpr Color kFrameWood = Color::Hex(0xF7CD8E);
constexpr Color kFloorWood = Color::Hex(0xF0BC7C);
constexpr Color kWallWood = Color::Hex(0xB87845);
constexpr Color kShadow = Color::Hex(0x2A1838, 0.3f);

// The corners of a rectangle, from the bottom at -X round by +X.
using Outline = std::array<glm::vec3, 4>;
using SideColors = std::array<Color, 4>;  // bottom, +X, top, -X

Outline Opening(float width, float grow, float growDown, float z) {
  const float x = width / 2 + grow;
  return {{{-x, -growDown, z}, {x, -growDown, z}, {x, kShelfHeight + grow, z}, {-x, kShelfHeight + grow, z}}};
}

// Left and right are as the viewer sees them from +Z, so left is +X. The order must match the
// edges of an Outline, since Band pairs them by index.
SideColors Sides(const Color& color, float bottom, float left, float top, float right) {
  return {Shaded(color, bottom), Shaded(color, left), Shaded(color, top), Shaded(color, right)};
}

// The four faces between two outlines.
Shape Band(const Outline& outer, const Outline& inner, const SideColors& outside, const SideColors& inside) {
  Shape band;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t next = (i + 1) % 4;
    band +=
        shapes::Quad({outer[i], outer[next], inner[next], inner[i]}, {outside[i], outside[i], inside[i], inside[i]});
  }
  return band;
}

Shape BackWall(float width) {
  constexpr float kTones[] = {1.f, 0.95f, 1.02f, 0.97f};
  // Rounds to whole planks about 0.75 wide, at least one: a width of 4.5 gives six. The step is
  // then fitted so that the planks fill the width exactly.
  const int planks = std::max(1, static_cast<int>(std::lround(width / 0.75f)));
  const float step = width / planks;
  Shape wall;
  for (int i = 0; i < planks; ++i) {
    const float x = step * i - width / 2;
    const auto strip = [&](float from, float to, float tone) {
      const Color wood = Shaded(kWallWood, tone);
      wall += Panel({from, 0.f}, {to, kShelfHeight * 0.45f}, kBack, Shaded(wood, 0.92f), wood) +
              Panel({from, kShelfHeight * 0.45f}, {to, kShelfHeight}, kBack, wood, Shaded(wood, 0.62f));
    };
    // A dark strip 0.04 wide at the start of each plank stands for the gap between boards.
    strip(x, x + 0.04f, 0.84f);
    strip(x + 0.04f, x + step, kTones[i % 4]);
  }
  return wall;
}

MeshPtr CubbyMesh(float width) {
  constexpr float kBevel = 0.04f;
  const Outline rear = Opening(width, kBoard, kFloorBoard, kBack);
  const Outline edge = Opening(width, kBoard, kFloorBoard, kShelfFront - kBevel);
  // The face lies a bevel's depth before the edge and the mouth, and is narrower than the frame on
  // both sides, so sloping bands join them. For a side board it runs from 0.04 to 0.13 beyond the
  // opening.
  const Outline faceOuter = Opening(width, kBoard - kBevel / 2, kFloorBoard - kBevel / 2, kShelfFront);
  const Outline faceInner = Opening(width, kBevel, kBevel, kShelfFront);
  const Outline mouth = Opening(width, 0.f, 0.f, kShelfFront - kBevel);

  const SideColors face = Sides(kFrameWood, 1.f, 1.f, 1.f, 1.f);
  const SideColors outerBevel = Sides(kFrameWood, 0.86f, 0.97f, 1.04f, 0.9f);
  const SideColors innerBevel = Sides(kFrameWood, 1.12f, 0.88f, 0.8f, 1.08f);
  SideColors near = Sides(kWallWood, 1.f, 0.92f, 0.7f, 1.08f);
  SideColors far = Sides(kWallWood, 1.f, 0.68f, 0.5f, 0.78f);
  // Index 0 is the bottom edge, so this gives the floor its own wood while sides and top keep the
  // darker one.
  near[0] = kFloorWood;
  far[0] = Shaded(kFloorWood, 0.74f);

  return (Band(faceOuter, faceInner, face, face) + Band(edge, faceOuter, outerBevel, outerBevel) +
          Band(faceInner, mouth, innerBevel, innerBevel) + Band(mouth, Opening(width, 0.f, 0.f, kBack), near, far) +
          BackWall(width) +
          Band(rear, edge, Sides(kFloorWood, 0.6f, 0.8f, 0.86f, 0.7f), Sides(kFloorWood, 0.7f, 0.9f, 0.97f, 0.8f)))
      .ToMesh();
}

// The soft shadow the box throws on the wall below it.
MeshPtr ShadowMesh(float width) {
  // Starts 0.6 below the box and fades out 1 further down. It lies 0.05 behind the back wall's
  // plane, so a cubby one pitch below covers it with its own back.
  const float x = width / 2 + kBoard, top = -kFloorBoard - 0.6f, z = kBack - 0.05f;
  const Color clear = kShadow.WithAlpha(0.f);
  return Panel({-x, top - 1.f}, {x, top}, z, clear, kShadow).ToMesh();
}

struct CubbyMeshes {
  struct Pair {
    MeshPtr box, shadow;
  };
  std::map<float, Pair> byWidth;
};

}  // namespace

void AddShelfCubby(SceneObject& cell, float width) {
  // A new width inserts an empty pair, which the null box reveals. Keys compare as exact floats,
  // so widths that differ slightly get separate meshes.
  CubbyMeshes::Pair& meshes = Service<CubbyMeshes>().byWidth[width];
  if (!meshes.box) meshes = {CubbyMesh(width), ShadowMesh(width)};
  SceneObject* cubby = cell.AddChild("Cubby");
  cubby->AddComponent<MeshRenderer>(meshes.box, PaintedMaterial());
  cubby->AddChild("Shadow")->AddComponent<MeshRenderer>(meshes.shadow, PaintedMaterial(Blend::Alpha));
}

}  // namespace engine::art
