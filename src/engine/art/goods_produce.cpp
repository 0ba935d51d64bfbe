/*
 * Builds fruit and plants from lathe profiles, capsules and a shared leaf, and returns one joined
 * Shape per call. Parts are modelled about their own origin, then tilted, and moved into place
 * last, since a tilt after the move would swing them about the model's origin. Decals are given to
 * the part they belong to before other parts are added.
 */
#include "engine/art/goods_shapes.h"

namespace engine::art {

using namespace shapes;

namespace {

// Grows from the origin along +Y.
Shape Leaf(float length, float halfWidth, uint32_t color = kLeafGreen) {
  // The profile has length 1 and radius 1, so the scale gives the real size: Leaf(.72f, .2f) is
  // .72 long, reaches at most .2 to either side and is flattened to .09 in depth.
  return Lathe({{0, 0, color}, {.85, .25}, {1, .5}, {.6, .8}, {0, 1}}, 6).Scaled(halfWidth, length, halfWidth * .45f);
}

}  // namespace

Shape Apple() {
  const Shape fruit = Lathe({{0, .06, kRed},
                             {.26, 0},
                             {.43, .08},
                             {.57, .27},
                             {.68, .54},
                             {.72, .83},
                             {.7, 1.06},
                             {.62, 1.26},
                             {.49, 1.4},
                             {.32, 1.45},
                             {.14, 1.4},
                             {0, 1.3}},
                            18);
  // Starts at 1.3, the bottom of the hollow in the apple's top, whose rim is at 1.45.
  const Shape stalk = Capsule(.06f, .55f, kBark, 6).Turned(0, 0, -10).At(0, 1.3f);
  return fruit.Scaled(1, 1, .9f) + stalk + Leaf(.72f, .2f).Turned(0, 0, 55).At(0, 1.52f, .05f);
}

Shape Cactus() {
  constexpr uint32_t kGreen = 0x2FB55A;
  const Shape pot =
      Lathe({{0, 0, 0xE8703F}, {.36, 0}, {.47, .5}, {.55, .51, 0xFA8E58}, {.55, .7}, {.45, .71, kBark}, {0, .68}}, 12);
  const Shape trunk = Lathe({{.27, .66, kGreen}, {.33, 1.2}, {.32, 1.7}, {.22, 1.93}, {0, 2.02}}, 12, 0x4ED071);
  // Modelled once for the +X side, a piece running outwards and one rising from it. The half turn
  // about Y below makes the other arm, set .23 higher.
  const Shape arm =
      Capsule(.14f, .56f, kGreen, 6).Turned(0, 0, -90).At(.1f, 0) + Capsule(.16f, .66f, kGreen).At(.54f, -.14f);
  const Shape flower = Star(.22f, 0xFF5FA8).WithDecal(Ellipse(.07f, .07f, kYellow, 6));
  return pot + trunk + arm.At(0, 1.05f) + arm.Turned(0, 180, 0).At(0, 1.28f) +
         flower.Turned(-20, 0, 0).At(.12f, 1.96f, .3f);
}

Shape Pineapple() {
  Shape marks;
  // Even rows take columns -1 and 1, odd rows -2, 0 and 2, so the marks are staggered. Row 1 gives
  // x = -.38, 0 and .38 at y = .56.
  for (int row = 0; row < 4; ++row)
    for (int column = row % 2 ? -2 : -1; column <= 2; column += 2)
      marks += Ellipse(.1f, .13f, 0xC96A0A, 4).At(column * .19f, .28f + row * .28f);
  const Shape fruit = Lathe({{0, 0, 0xFFB81C}, {.36, .02}, {.55, .24}, {.62, .6}, {.59, 1}, {.45, 1.3}, {0, 1.44}});
  const Shape leaves =
      Leaf(.72f, .17f, 0x1E9E48).Turned(48, 0, 0).Around(5) + Leaf(.9f, .16f).Turned(-18, 0, 0).Around(3);
  return fruit.WithDecal(marks) + leaves.At(0, 1.32f);
}

Shape Grapes() {
  const glm::vec3 berries[] = {{0, .27, .1},     {-.22, .64, .18}, {.22, .64, .18}, {-.42, 1.02, .05}, {0, 1, .33},
                               {.42, 1.02, .05}, {-.24, 1.4, .2},  {.24, 1.4, .2},  {0, 1.15, -.25}};
  Shape bunch = Capsule(.06f, .6f, kBark, 6).Turned(0, 0, 12).At(0, 1.45f) +
                Leaf(.75f, .25f).Turned(0, 0, -58).At(0, 1.66f, .15f);
  bool light = false;
  // The flag flips before it is tested, so the first berry gets the lighter purple and the shades
  // then alternate in list order. The lowest berry, at .27 + .02 with radius .29, just touches y =
  // 0.
  for (const glm::vec3& at : berries)
    bunch += Sphere(.29f, (light = !light) ? 0xA24BEF : 0x8A35DC, 9).At(at.x, at.y + .02f, at.z);
  return bunch;
}

Shape Watermelon() {
  // A wedge with its tip at the origin, hanging down, with seven arc points from -21 to 21
  // degrees. Its lowest point is at -radius, which is why the finished slice is raised by 2.02.
  const auto slice = [](float radius, float depth, uint32_t color) {
    std::vector<glm::vec2> outline{{0, 0}};
    for (int degrees = -21; degrees <= 21; degrees += 7)
      outline.push_back(radius *
                        glm::vec2(std::sin(glm::radians(float(degrees))), -std::cos(glm::radians(float(degrees)))));
    return Prism(outline, depth, color);
  };
  Shape seeds;
  for (const glm::vec2 at : {glm::vec2(0, -.68), {-.17, -1}, {.17, -1}, {-.3, -1.32}, {0, -1.36}, {.3, -1.32}})
    seeds += Ellipse(.05f, .085f, kInk, 6).At(at.x, at.y);
  // The layers share a tip and an angle, so their straight sides would coincide. Stretching the
  // green by .99 and the red by 1.02 sets them apart, and the growing depths .44, .48 and .52 let
  // each inner layer stand .02 proud on both faces.
  const Shape rind = slice(2.02f, .44f, 0x169A43).Scaled(.99f, 1, 1) + slice(1.76f, .48f, 0xE4FBC0);
  return (rind + slice(1.63f, .52f, 0xFF4A63).Scaled(1.02f, 1, 1).WithDecal(seeds).At(0, .01f))
      .At(0, 2.02f)
      .Turned(0, 18, 0);
}

Shape Carrot() {
  const Shape grooves = Ellipse(.15f, .03f, 0xCF5200, 6).At(.14f, 1.15f) +
                        Ellipse(.13f, .03f, 0xCF5200, 6).At(-.13f, .85f) +
                        Ellipse(.1f, .03f, 0xCF5200, 6).At(.07f, .55f);
  const Shape root =
      Lathe({{0, 0, 0xFF7412}, {.11, .07}, {.3, .6}, {.44, 1.12}, {.44, 1.34}, {.3, 1.52}, {0, 1.56}}, 12);
  const Shape tops = Leaf(.8f, .17f) + Leaf(.72f, .16f, 0x2BA83C).Turned(0, 0, 34).Paired();
  // The lean carries the top about .27 towards -X while the root's tip stays at the origin; the
  // shift by .19 brings the carrot back towards the middle.
  return (root.WithDecal(grooves) + tops.At(0, 1.45f)).Turned(0, 0, 10).At(.19f, .01f);
}

Shape Mushroom() {
  const Shape stem = Lathe({{0, 0, kCream}, {.34, 0}, {.43, .18}, {.38, .55}, {.29, 1}}, 12);
  const Shape cap =
      Lathe({{.28, .96, 0xF0D5B0}, {.62, .88, 0x3D5CF5}, {.73, 1}, {.7, 1.26}, {.55, 1.58}, {.3, 1.79}, {0, 1.86}}, 16);
  const Shape spots = Ellipse(.17f, .16f, kWhite, 10).At(.05f, 1.24f) + Ellipse(.1f, .12f, kWhite, 8).At(-.44f, 1.2f) +
                      Ellipse(.08f, .11f, kWhite, 8).At(.5f, 1.2f) + Ellipse(.13f, .08f, kWhite, 8).At(-.17f, 1.6f) +
                      Ellipse(.09f, .06f, kWhite, 8).At(.27f, 1.6f);
  return stem + cap.Scaled(1, 1, .9f).WithDecal(spots);
}

}  // namespace engine::art
