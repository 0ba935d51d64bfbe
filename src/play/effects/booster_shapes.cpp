/*
 * Builds the meshes of an alarm clock, a star and a shopping cart by adding up coloured
 * primitives. The chained calls apply in the order written: At before Turned swings a part around
 * the origin, At after it moves the part already turned.
 */
#include "play/effects/booster_shapes.h"

#include <cmath>

#include "engine/art/goods_shapes.h"

namespace play {
namespace {

using namespace engine::art;
using namespace engine::shapes;
using engine::Shape;

constexpr uint32_t kSteel = 0xDDE4EE;

// A round bar between two points of the plane at depth z.
Shape Bar(glm::vec2 from, glm::vec2 to, float z, float radius, uint32_t color) {
  const glm::vec2 along = to - from;
  // A cylinder starts at the origin and rises along Y, hence the 90 degrees taken off: a bar along
  // +X has angle 0 and is turned by -90, one along +Y is not turned. Its foot then moves to
  // `from`, so its end lands on `to`.
  return Cylinder(radius, glm::length(along), color, 6)
      .Turned(0, 0, glm::degrees(std::atan2(along.y, along.x)) - 90)
      .At(from.x, from.y, z);
}

// Faces +Z, centred on the origin.
Shape Disc(float radius, float depth, uint32_t color) {
  return Cylinder(radius, depth, color, 24).At(0, -depth / 2).Turned(90, 0, 0);
}

}  // namespace

Shape AlarmClockShape() {
  Shape clock = Disc(1.25f, 0.8f, kRed) + Torus(1.15f, 0.17f, kRed, 24).Turned(90, 0, 0).At(0, 0, 0.4f);
  clock += Disc(1.05f, 0.1f, kCream).At(0, 0, 0.42f);
  // Hours 0, 3, 6 and 9 give turns of 0, 90, 180 and 270 degrees. The parts of the dial sit at
  // growing depths, from 0.42 for the face to 0.54 for the knob, so that the later ones show in
  // front.
  for (int hour = 0; hour < 12; hour += 3)
    clock += Box({0.1f, 0.2f, 0.04f}, kInk).At(0, 0.8f, 0.48f).Turned(0, 0, 30.f * static_cast<float>(hour));
  clock += Bar({0, 0}, {0, 0.62f}, 0.5f, 0.07f, kInk) + Bar({0, 0}, {-0.42f, -0.22f}, 0.5f, 0.07f, kInk);
  clock += Sphere(0.13f, kRed).At(0, 0, 0.54f);
  clock += Sphere(0.55f, kYellow).Scaled(1, 0.65f, 0.85f).At(0, 1.42f).Turned(0, 0, 35).Paired();
  return clock + Capsule(0.15f, 0.6f, kYellow).At(0, -1.62f).Turned(0, 0, 32).Paired();
}

Shape StarShape() {
  // Each point is a pair of facets that rise to the middle, front and back.
  const glm::vec3 tip(0, 1.7f, 0), middle(0, 0, 0.6f);
  // 36 degrees is half the 72 between two points, so the notch, about (0.50, 0.69, 0), falls on
  // the notch of the neighbouring point and the star closes without gaps.
  const glm::vec3 notch = 0.85f * glm::vec3(std::sin(glm::radians(36.f)), std::cos(glm::radians(36.f)), 0);
  const auto facet = [&](glm::vec3 from, glm::vec3 to, uint32_t rgb) {
    const engine::Color color = engine::Color::Hex(rgb);
    // The repeated corner turns the quad into a triangle.
    return Quad({middle, from, to, to}, {color, color, color, color});
  };
  // The second facet runs from the tip to the mirrored notch, which keeps both facets wound the
  // same way.
  const Shape point = facet(notch, tip, 0xFFE45C) + facet(tip, notch * glm::vec3(-1, 1, 1), 0xFFAE14);
  Shape front;
  for (int i = 0; i < 5; ++i) front += point.Turned(0, 0, 72.f * static_cast<float>(i));
  // The back is a turn and not a mirror image, so its facets still face outwards.
  return front + front.Turned(0, 180, 0);
}

Shape ShoppingCarShape() {
  constexpr float kTop = 2, kSide = 0.95f;
  constexpr glm::vec2 kFloorEnds{-1.7f, 1.8f}, kRimEnds{-2.3f, 2.1f};
  Shape car = RoundedBox({3.7f, 0.2f, 2 * kSide}, 0.08f, kBlue).At(0.05f, -0.1f);
  for (const float z : {-kSide, kSide}) {
    for (int i = 0; i <= 6; ++i) {
      // The slats fan out from floor to rim: for i = 3, t is 0.5 and the bar runs from x 0.05 at
      // the floor to -0.1 at the rim.
      const float t = static_cast<float>(i) / 6;
      car += Bar({glm::mix(kFloorEnds.x, kFloorEnds.y, t), 0}, {glm::mix(kRimEnds.x, kRimEnds.y, t), kTop}, z, 0.07f,
                 kSteel);
    }
    // Halfway up, the ends are the means of floor and rim: (-1.7 - 2.3) / 2 = -2 and (1.8 + 2.1) /
    // 2 = 1.95. They must follow if either pair changes.
    car += Bar({-2, kTop / 2}, {1.95f, kTop / 2}, z, 0.07f, kSteel);
    car += Bar({kRimEnds.x, kTop}, {kRimEnds.y, kTop}, z, 0.16f, kBlue);
    car += Bar({kRimEnds.y, kTop}, {2.8f, 2.7f}, z, 0.11f, kSteel);
    car += Bar({1.7f, 0}, {1.4f, -0.7f}, z, 0.11f, kSteel) + Bar({-1.6f, -0.7f}, {1.5f, -0.7f}, z, 0.11f, kSteel);
    // The yellow hub is 0.32 deep against 0.26 for the wheel, so it stands out 0.03 on each side.
    for (const float x : {-1.3f, 1.3f}) car += (Disc(0.42f, 0.26f, kInk) + Disc(0.2f, 0.32f, kYellow)).At(x, -1, z);
  }
  // The length is 2 * 0.95 + 0.3 = 2.2, so a crossbar reaches 0.15 past the middle of either side.
  const auto across = [](float radius, uint32_t color) { return Disc(radius, 2 * kSide + 0.3f, color); };
  car += across(0.16f, kBlue).At(kRimEnds.x, kTop) + across(0.16f, kBlue).At(kRimEnds.y, kTop);
  return car + across(0.22f, kRed).At(2.8f, 2.7f);
}

}  // namespace play
