/*
 * Builds snacks as single Shapes from turned profiles, prisms and decals. Repeated details such as
 * sprinkles and fries come from loops that derive colour, angle and place from the index, so the
 * result is the same on each call. Parts overlap slightly where they meet, which hides the open
 * ends of the profiles.
 */
#include "engine/art/goods_shapes.h"

namespace engine::art {

using namespace shapes;

Shape Donut() {
  const uint32_t colors[] = {kWhite, kYellow, 0x35CFF2};
  Shape sprinkles;
  // Each sprinkle is turned in place, moved out from the centre, then swung round the ring; nine
  // steps of 40 degrees close the circle. For i = 4 it is yellow, turned by 268 degrees, at radius
  // .52 and swung to 160.
  for (int i = 0; i < 9; ++i)
    sprinkles +=
        Ellipse(.1f, .04f, colors[i % 3], 6).Turned(0, 0, i * 67.f).At(i % 2 ? .43f : .52f, 0).Turned(0, 0, i * 40.f);
  const Shape ring = Lathe({{.4, -.26, 0xF0B060},
                            {.62, -.22},
                            {.73, -.06},
                            {.71, .08, 0xFF6FB1},
                            {.63, .22},
                            {.47, .29},
                            {.3, .22},
                            {.22, .08, 0xF0B060},
                            {.23, -.13},
                            {.4, -.26}},
                           18);
  // The lathe's ring lies flat, so a quarter turn first brings the icing round to +Z, where the
  // sprinkles go on. The lift of .81 matches the stretched outer radius, .73 * 1.1 = .8.
  return ring.Turned(90, 0, 0).WithDecal(sprinkles).Scaled(1, 1.1f, 1).Turned(-12, 0, 0).At(0, .81f);
}

Shape IceCream() {
  constexpr uint32_t kMint = 0x7DEFC8;
  const Shape cone = Lathe({{0, 0, 0xFFD183}, {.08, .03}, {.44, 1.05}}, 12, 0xEFAC52);
  const Shape scoop = Lathe(
      {{.4, .96, kMint}, {.57, 1.02}, {.59, 1.15}, {.52, 1.25}, {.53, 1.46}, {.44, 1.72}, {.25, 1.88}, {0, 1.93}});
  const Shape chips = Ellipse(.06f, .05f, kBark, 5).At(.22f, 1.42f) + Ellipse(.06f, .05f, kBark, 5).At(-.05f, 1.62f) +
                      Ellipse(.06f, .05f, kBark, 5).At(-.25f, 1.38f);
  return cone + scoop.WithDecal(chips) + Sphere(.17f, kRed, 8).At(0, 2.03f);
}

Shape Cheese() {
  constexpr uint32_t kHole = 0xE09410;
  const Shape holes = Ellipse(.2f, .2f, kHole).At(.26f, .42f) + Ellipse(.13f, .13f, kHole, 10).At(-.3f, .3f) +
                      Ellipse(.15f, .15f, kHole, 10).At(.3f, 1.08f) + Ellipse(.1f, .1f, kHole, 8).At(-.08f, .74f);
  const Shape wedge =
      Prism({{-.62, 0}, {.58, 0}, {.58, 1.62}, {.46, 1.66}, {-.62, .62}}, .72f, 0xFFDC52).WithDecal(holes);
  return (wedge + RoundedBox({.14, 1.66, .76}, .05f, 0xFF9D1E).At(.6f, .83f)).Turned(0, 14, 0);
}

Shape Cupcake() {
  const Shape wrapper = Lathe({{0, 0, 0x8C4FE0}, {.43, 0}, {.62, .72}}, 20, 0xB98AF5);
  // Starts at .68 with radius .56, inside the wrapper's open top at .72, so no gap shows between
  // them.
  const Shape frosting = Lathe({{.56, .68, 0xFFD9EC},
                                {.67, .8},
                                {.65, .97},
                                {.48, 1.08, kWhite},
                                {.51, 1.2},
                                {.45, 1.33},
                                {.28, 1.42, 0xFFD9EC},
                                {.3, 1.53},
                                {.2, 1.65},
                                {0, 1.7}});
  return wrapper + frosting + Sphere(.19f, kRed, 8).At(0, 1.83f);
}

Shape Fries() {
  const float lengths[] = {1.2, 1.5, 1.35, 1.6, 1.3, 1.52, 1.15};
  Shape pack = Prism({{-.42, 0}, {.42, 0}, {.62, 1.2}, {.3, 1}, {0, .95}, {-.3, 1}, {-.62, 1.2}}, .66f, kRed)
                   .WithDecal(Ellipse(.27f, .27f, kWhite, 14).At(0, .48f))
                   .WithDecal(Ellipse(.14f, .14f, kYellow, 10).At(0, .48f));
  // The bound must match the number of lengths. A stick is first raised by half its length, so
  // that it tilts about its foot, and then set into the pack. The tilt runs from 12 degrees at x =
  // -.27 to -12 at x = .27, which fans the sticks out; even ones stand in front, odd ones behind.
  for (int i = 0; i < 7; ++i)
    pack += Box({.17, lengths[i], .17}, i % 2 ? 0xFFC21F : 0xFFE14D)
                .Turned(0, 20, 0)
                .At(0, lengths[i] / 2)
                .Turned(0, 0, (3 - i) * 4.f)
                .At((i - 3) * .09f, .45f, i % 2 ? -.14f : .14f);
  return pack.Turned(0, -10, 0);
}

}  // namespace engine::art
