/*
 * Builds models of packaged goods by joining a few simple solids and flat decals into one Shape.
 * The functions take no input and share no state. The models stand on y = 0 with their decorated
 * side towards +Z, and a final turn about Y, where there is one, comes after the joining so that
 * the parts keep their fit. Lathe profiles list radius and height from the bottom up, with a
 * colour where it changes.
 */
#include "engine/art/goods_shapes.h"

namespace engine::art {

using namespace shapes;

namespace {

// The outline surrounds the origin, so callers place the middle of the drop, not its tip. Its
// points run counter-clockwise with +X drawn to the right.
Shape Drop(uint32_t color) {
  return Polygon({{0, .36},
                  {-.14, .13},
                  {-.23, -.05},
                  {-.21, -.19},
                  {-.11, -.28},
                  {0, -.3},
                  {.11, -.28},
                  {.21, -.19},
                  {.23, -.05},
                  {.14, .13}},
                 color);
}

Shape Heart(uint32_t color) {
  return Polygon({{0, -.22},
                  {.2, -.03},
                  {.24, .09},
                  {.19, .18},
                  {.09, .2},
                  {0, .11},
                  {-.09, .2},
                  {-.19, .18},
                  {-.24, .09},
                  {-.2, -.03}},
                 color);
}

}  // namespace

Shape Cola() {
  constexpr uint32_t kDrink = 0x6B2A18;
  return Lathe({{0, 0, kDrink},
                {.4, 0},
                {.5, .12},
                {.46, .42},
                {.5, .56, kRed},
                {.5, 1.22, kDrink},
                {.44, 1.45},
                {.26, 1.72},
                {.19, 1.98, kRed},
                {.25, 1.99},
                {.25, 2.2},
                {0, 2.22}})
      .WithDecal(Star(.29f, kWhite).At(0, .87f));
}

Shape Milk() {
  const Shape carton = RoundedBox({1.04, 1.5, .92}, .05f, kWhite).At(0, .75f).WithDecal(Drop(kBlue).At(0, .9f));
  // Wider and deeper than the carton by .03, so its faces lie .015 outside the white ones instead
  // of coinciding with them.
  const Shape band = RoundedBox({1.07, .38, .95}, .05f, kBlue).At(0, .19f);
  const Shape roof = Prism({{-.46, 0}, {.46, 0}, {0, .48}}, 1.04f, kBlue).Turned(0, 90, 0).At(0, 1.48f);
  const Shape seam = Box({1.04, .22, .07}, kWhite).At(0, 2.02f);
  // The roof rises .48 over .46, about 46 degrees, which is the cap's tilt. At z = .24 the slope
  // has reached 1.48 + .48 * (1 - .24 / .46) = 1.71, so the cap sits on it.
  const Shape cap = Cylinder(.16f, .12f, kWhite, 10).Turned(46, 0, 0).At(0, 1.7f, .24f);
  return (carton + band + roof + seam + cap).Turned(0, 16, 0);
}

Shape Juice() {
  const Shape slice = Lathe({{.31, 0, kOrange}, {0, .01}}, 12, 0xFFC02E).Turned(90, 0, 0).Scaled(1, 1, .01f);
  const Shape box = RoundedBox({1.12, 1.62, .74}, .07f, kOrange)
                        .At(0, .81f)
                        .WithDecal(Ellipse(.41f, .41f, kCream, 16).At(0, .7f))
                        .WithDecal(slice.At(0, .7f));
  const Shape lid = RoundedBox({1.15, .32, .77}, .07f, kLeafGreen).At(0, 1.48f);
  const Shape straw =
      Cylinder(.065f, .5f, kWhite, 6).At(0, 1.55f) + Capsule(.065f, .5f, kWhite, 6).Turned(0, 0, 68).At(.05f, 2.02f);
  return (box + lid + straw.At(-.1f, 0)).Turned(0, -16, 0);
}

Shape Jam() {
  constexpr uint32_t kBerry = 0xC81C6B;
  const Shape jar = Lathe(
      {{0, 0, kBerry}, {.52, 0}, {.63, .14}, {.63, .36, kCream}, {.63, .98, kBerry}, {.62, 1.16}, {.48, 1.36}}, 16);
  // The jar's profile stops at radius .48 without reaching the axis; this cloth runs on to radius
  // 0 and closes the top. Its hem at .67 hangs clear of the glass.
  const Shape cloth = Lathe({{.67, 1.28, kWhite}, {.55, 1.46}, {.55, 1.62}, {.46, 1.7}, {0, 1.72}}, 16, 0xFF5C8A);
  return jar.WithDecal(Heart(kBerry).Scaled(1.15f).At(0, .68f)) + cloth;
}

Shape Coffee() {
  constexpr uint32_t kLid = 0x5B3422, kSleeve = 0x11A58C;
  return Lathe({{0, 0, kCream},
                {.4, 0},
                {.45, .42, kSleeve},
                {.48, .43},
                {.57, 1.2},
                {.54, 1.21, kCream},
                {.59, 1.6, kLid},
                {.66, 1.61},
                {.66, 1.74},
                {.56, 1.76},
                {.51, 1.96},
                {0, 1.96}},
               16)
      .WithDecal(Ellipse(.19f, .27f, kCream).Turned(0, 0, 25).At(0, .82f))
      .WithDecal(Ellipse(.035f, .22f, kLid, 6).Turned(0, 0, 25).At(0, .82f));
}

Shape Soap() {
  const Shape bubbles = Ellipse(.22f, .22f, kWhite).At(.1f, .56f) + Ellipse(.13f, .13f, kWhite, 10).At(-.24f, .88f) +
                        Ellipse(.08f, .08f, kWhite, 8).At(.08f, 1.03f);
  const Shape bottle =
      Lathe({{0, 0, 0x2FD3F0}, {.5, 0}, {.62, .16}, {.63, .6}, {.56, 1.1}, {.42, 1.34}, {.2, 1.44}}, 16)
          .Scaled(1, 1, .72f);
  // The collar is wider than the bottle's open neck, .23 against .2, and starts .04 below its end,
  // which hides the opening.
  const Shape pump = Lathe({{.23, 1.4, kWhite}, {.23, 1.64}, {.08, 1.65}, {.08, 1.95}}, 10) +
                     RoundedBox({.72, .2, .3}, .08f, kWhite).At(-.16f, 2.02f);
  return bottle.WithDecal(bubbles) + pump;
}

Shape Potion() {
  constexpr uint32_t kGlass = 0xD5F6FF;
  // The liquid ends at .98, where the glass colour begins. The star spans .35 to .89 and so stays
  // on the liquid.
  return Lathe({{0, 0, 0x9BEA14},
                {.58, 0},
                {.67, .12},
                {.65, .3},
                {.38, .98, kGlass},
                {.22, 1.36},
                {.22, 1.72},
                {.33, 1.76},
                {.33, 1.87},
                {.19, 1.88, 0xC4823F},
                {.24, 2.16},
                {0, 2.18}},
               16)
      .WithDecal(Star(.27f, 0x7B35D9, 4).At(0, .62f));
}

}  // namespace engine::art
