/*
 * Makes the shop backdrop as one mesh and sets up the camera that views it. A room name selects a
 * row of colours; wallpaper, awning and floor are built from those on nearly the same plane, with
 * light, shade and perspective drawn into colours and corners. AddRoom hangs the mesh on a new
 * child, while AddShelfCamera is independent of the room chosen and takes just its background
 * colour from the first row. The stripe grid is shared by wall, awning and floor, so their columns
 * follow the same count.
 */
#include "engine/art/room_art.h"

#include <algorithm>

#include "engine/art/flat_art.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene_object.h"

namespace engine::art {
namespace {

constexpr glm::vec3 kCameraPosition{0.f, 33.f, 110.f};
constexpr float kHalfViewHeight = 13.78f;

constexpr float kWallZ = -3.2f;
constexpr float kLayer = 0.02f;  // between things painted on top of one another
constexpr float kStripe = 1.1f;
// The room goes on far beyond what a phone screen shows, so that a wider or taller window sees only room.
constexpr int kStripes = 64;
// 1.1 * 64 / 2 = 35.2 to each side; stripe 32 starts at x = 0.
constexpr float kHalfWidth = kStripe * kStripes / 2;
constexpr float kLitHalfWidth = kStripe * 8;  // the light falls on the middle
constexpr float kBottom = -40.f, kSkirting = -12.f, kWallFoot = -11.4f, kAwningHem = 9.75f, kAwningFold = 14.5f,
                kTop = 40.f;

struct Room {
  std::string_view name;
  uint32_t wall, awning, floor;
};

constexpr Room kRooms[] = {
    {"Mint", 0x8ADBC8, 0xFF6F7D, 0x4FA9A6},
    {"Peach", 0xFFB9AE, 0x2FBFB0, 0xD9808A},
    {"Sky", 0x8FCDF7, 0xFFA733, 0x5B8FD6},
    {"Lilac", 0xC3ACF2, 0xFF72B0, 0x8871C9},
};

float StripeStart(int index) { return index * kStripe - kHalfWidth; }

// Striped paper with a small pattern, brightest in the middle and shaded under the awning.
Shape Wallpaper(const Room& room) {
  // The light below is worked out per vertex, so the wall needs these rows to show a gradient. The
  // last one ends .1 above the awning's hem, which overlaps it and leaves no gap.
  constexpr float kRows[] = {kWallFoot, -6.f, 0.f, 5.f, kAwningHem - 2.2f, kAwningHem + 0.1f};
  const Color paper = Color::Hex(room.wall);
  Shape wall, pattern;
  for (int i = 0; i < kStripes; ++i) {
    const Color color = i % 2 ? Lerp(paper, Color::White(), 0.16f) : paper;
    for (std::size_t row = 0; row + 1 < std::size(kRows); ++row)
      wall += Panel({StripeStart(i), kRows[row]}, {StripeStart(i + 1), kRows[row + 1]}, kWallZ, color, color);
    if (i % 2) continue;
    // Marks go on even stripes. Starting heights differ by 1.1, half the spacing of 2.2, which
    // staggers neighbouring columns of marks.
    for (float y = kWallFoot + (i % 4 ? 0.9f : 2.f); y < kAwningHem - 1.f; y += 2.2f)
      pattern += shapes::Star(0.24f, 0, 4).At(StripeStart(i) + kStripe / 2, y, kWallZ + kLayer);
  }
  return (pattern.Painted(Lerp(paper, Color::White(), 0.45f)) + wall).Edited([](Vertex& vertex) {
    // Brightness is 1.04 at the origin and 0.93 at x = 8.8, y = 0, and never falls below 0.78
    // before the awning's factor. Of the wall's rows, just the top edge lies above the hem, so the
    // awning's shade fades in from the row below it, at 7.55.
    const glm::vec2 off = glm::vec2(vertex.position) / glm::vec2(kLitHalfWidth, 13.f);
    const float underAwning = vertex.position.y > kAwningHem ? 0.72f : 1.f;
    vertex.color = Shaded(vertex.color, std::max(0.78f, 1.04f - 0.11f * glm::dot(off, off)) * underAwning);
  });
}

// Tone on tone, since the HUD lies over it.
Shape Awning(const Room& room) {
  Shape awning;
  for (int i = 0; i < kStripes; ++i) {
    const Color cloth = Lerp(Color::Hex(room.awning), Color::White(), i % 2 ? 0.24f : 0.f);
    // The cloth lies two layers before the wall, in front of the pattern's one. The rounded ends
    // sit half a layer behind the cloth, so it hides their upper halves and the lower ones hang
    // .46 below the hem.
    const float z = kWallZ + 2 * kLayer, fold = kAwningHem + 0.15f, from = StripeStart(i), to = StripeStart(i + 1);
    const Color valance = Shaded(cloth, 0.92f);
    awning += Panel({from, fold}, {to, kAwningFold}, z, cloth, Shaded(cloth, 0.8f)) +
              Panel({from, kAwningFold}, {to, kTop}, z, Shaded(cloth, 0.8f), Shaded(cloth, 0.8f)) +
              Panel({from, kAwningHem}, {to, fold}, z, valance, valance) +
              shapes::Ellipse(kStripe / 2, kStripe * 0.42f, 0, 20)
                  .Painted(valance)
                  .At(from + kStripe / 2, kAwningHem, z - kLayer / 2);
  }
  return awning;
}

// Chequered tiles that widen towards the viewer, behind a skirting board.
Shape Floor(const Room& room) {
  constexpr float kRows[] = {kSkirting, -12.7f, -13.6f, -14.7f, -16.f, -17.6f,
                             -19.6f,    -22.f,  -25.f,  -29.f,  -34.f, kBottom};
  // The floor stays on the wall's plane; spreading the columns downwards gives the look of depth.
  // The factor is 1.5 at y = -12 and 7.1 at y = -40, so column 33 runs from x = 1.65 to 7.81. The
  // growing row heights add to the effect.
  const auto corner = [](int column, float y) {
    return glm::vec3(StripeStart(column) * (1.5f + (kSkirting - y) * 0.2f), y, kWallZ);
  };
  const Color paint = Color::Hex(0xFFF8EC);
  Shape floor = Panel({-kHalfWidth, kSkirting}, {kHalfWidth, kWallFoot - 0.14f}, kWallZ, Shaded(paint, 0.8f),
                      Shaded(paint, 0.92f)) +
                Panel({-kHalfWidth, kWallFoot - 0.14f}, {kHalfWidth, kWallFoot}, kWallZ, paint, paint);
  for (int row = 0; row + 1 < static_cast<int>(std::size(kRows)); ++row)
    for (int i = 0; i < kStripes; ++i) {
      const Color tile = Lerp(Color::Hex(room.floor), paint, (i + row) % 2 ? 0.28f : 0.f);
      // Darkens the far edge of the first row, as a shadow at the foot of the skirting board.
      const Color far = Shaded(tile, row == 0 ? 0.75f : 1.f);
      const float y = kRows[row], nextY = kRows[row + 1];
      floor += shapes::Quad({corner(i, nextY), corner(i + 1, nextY), corner(i + 1, y), corner(i, y)},
                            {tile, tile, far, far});
    }
  return floor;
}

}  // namespace

// The views point at the string literals in the table, so they stay valid for the life of the
// program.
std::vector<std::string_view> RoomNames() {
  std::vector<std::string_view> names;
  for (const Room& room : kRooms) names.push_back(room.name);
  return names;
}

MeshPtr BuildRoomMesh(std::string_view name) {
  const auto room = std::ranges::find(kRooms, name, &Room::name);
  return room == std::end(kRooms) ? nullptr : (Awning(*room) + Floor(*room) + Wallpaper(*room)).ToMesh();
}

SceneObject& AddRoom(SceneObject& parent, std::string_view name) {
  SceneObject& room = *parent.AddChild(std::string(name));
  room.AddComponent<MeshRenderer>(BuildRoomMesh(name), PaintedMaterial());
  return room;
}

Camera& AddShelfCamera(SceneObject& parent) {
  SceneObject& light = *parent.AddChild("Light");
  light.GetTransform().SetLocalEulerAngles({36.f, 212.f, 0.f});
  light.AddComponent<DirectionalLight>();

  SceneObject& object = *parent.AddChild("Main Camera");
  object.SetTag(Camera::kMainTag);
  object.GetTransform().SetLocalPosition(kCameraPosition);
  object.GetTransform().SetLocalEulerAngles({0.f, 180.f, 0.f});
  // The view spans 13.78 above and below its middle at distance 110, so it is 27.56 high and 27.56
  // * 9 / 16 = 15.5 wide. Instead of tilting down, the camera shifts its image by 33 / 13.78 half
  // heights, which centres the origin and keeps z = 0 parallel to the image. The clip planes cover
  // z from 60 down to -40; whatever is moved beyond needs new ones.
  Camera& camera = *object.AddComponent<Camera>(Lens{
      .fieldOfView = 2 * glm::degrees(std::atan(kHalfViewHeight / kCameraPosition.z)),
      .nearClip = 50.f,
      .farClip = 150.f,
      .shift = {0.f, -kCameraPosition.y / kHalfViewHeight},
      // The shelves are laid out for a 9:16 screen; a narrower one sees them smaller, never cut at its sides.
      .minAspect = 9.f / 16.f,
  });
  camera.SetCullingMask(~MaskOf(NameToLayer("ProductUnlock")));
  camera.SetBackgroundColor(Color::Hex(kRooms[0].wall));
  return camera;
}

}  // namespace engine::art
