/*
 * Builds toys and presents as joined Shapes facing +Z. Symmetrical parts are modelled for the +X
 * side and mirrored with Paired, so moving one side moves both. Heads and other decorated parts
 * get their decals in their own coordinates before they are put in place. Eyes is shared by the
 * animals.
 */
#include "engine/art/goods_shapes.h"

namespace engine::art {

using namespace shapes;

namespace {

// The distance apart is measured from the middle, so the eyes lie twice that far from each other.
Shape Eyes(float apart, float y) { return Ellipse(.06f, .08f, kInk, 8).At(apart, y).Paired(); }

}  // namespace

Shape Duck() {
  const Shape body = Sphere(.56f, kYellow, 14).Scaled(1.12f, .92f, 1).At(-.02f, .52f);
  const Shape tail = Lathe({{.3, 0, kYellow}, {.17, .32}, {0, .5}}, 8).Turned(0, 0, 38).At(-.42f, .66f);
  const Shape wing = Sphere(.24f, 0xFFB515, 8).Scaled(1.4f, .9f, .5f).Turned(0, 0, -20).At(-.12f, .56f, .5f);
  // Eyes and beak are set on a head centred at the origin, so the later turn by 32 degrees carries
  // them along while the body stays in profile.
  const Shape head = Sphere(.44f, kYellow).WithDecal(Eyes(.19f, .1f)) +
                     Sphere(.2f, 0xFF6A13, 8).Scaled(1.2f, .55f, 1.2f).At(0, -.1f, .42f);
  return body + tail + wing + head.Turned(0, 32, 0).At(.16f, 1.32f, .05f);
}

Shape Teddy() {
  constexpr uint32_t kFur = 0xEDA552, kPale = 0xFFF0D2;
  const Shape body = Sphere(.46f, kFur, 10).Scaled(1, 1.15f, .9f).WithDecal(Ellipse(.22f, .26f, kPale, 10)).At(0, .56f);
  const Shape head = Sphere(.48f, kFur).Scaled(1.08f, .95f, .92f).WithDecal(Eyes(.21f, .11f)) +
                     Sphere(.2f, kPale, 8)
                         .Scaled(1.1f, .85f, .8f)
                         .WithDecal(Ellipse(.08f, .055f, kInk, 6).At(0, .06f))
                         .At(0, -.1f, .38f);
  const Shape ear = Sphere(.2f, kFur, 8).Scaled(1, 1, .6f).WithDecal(Ellipse(.1f, .1f, kPale, 8)).At(.4f, 1.82f);
  const Shape arm = Capsule(.15f, .56f, kFur, 6).Turned(0, 0, -128).At(.27f, .96f, .1f);
  const Shape foot = Sphere(.23f, kFur, 8).WithDecal(Ellipse(.11f, .13f, kPale, 8)).At(.37f, .23f, .3f);
  // The triangle's point lies at x = 0, so its mirror image meets it there and the two make a
  // whole bow.
  const Shape bow = Prism({{0, 0}, {.28, -.13}, {.28, .13}}, .1f, kBlue).At(0, .98f, .4f);
  return body + head.At(0, 1.42f) + (ear + arm + foot + bow).Paired();
}

Shape Gift() {
  constexpr uint32_t kPaper = 0x1E6BF0;
  const Shape box =
      RoundedBox({1.04, 1.1, .9}, .05f, kPaper).At(0, .55f) + RoundedBox({1.18, .32, 1.02}, .06f, 0x4A94FF).At(0, 1.2f);
  // The strips exceed the paper they cross by .04 on the box and .03 on the lid, so they show .02
  // and .015 outside it and do not share its surface.
  const Shape ribbon = Box({.26, 1.1, .94}, kYellow).At(0, .55f) + Box({1.08, 1.1, .26}, kYellow).At(0, .55f) +
                       Box({.26, .35, 1.05}, kYellow).At(0, 1.2f) + Box({1.21, .35, .26}, kYellow).At(0, 1.2f);
  const Shape loop =
      Torus(.19f, .085f, kYellow, 10, 7).Scaled(1.25f, 1.6f, 1).Turned(90, 0, 0).Turned(0, 0, 35).At(.28f, 1.63f);
  return (box + ribbon + loop.Paired()).Turned(0, 18, 0);
}

Shape Rocket() {
  const Shape hull = Lathe({{0, .1, 0x59627A},
                            {.3, .1},
                            {.22, .3},
                            {.33, .31, 0xF3F7FF},
                            {.45, .7},
                            {.48, 1.1},
                            {.41, 1.56, kRed},
                            {.26, 1.92},
                            {0, 2.24}})
                         .WithDecal(Ellipse(.24f, .24f, 0x59627A).At(0, 1.12f))
                         .WithDecal(Ellipse(.16f, .16f, 0x4FD6FF).At(0, 1.12f));
  const Shape fin = Prism({{.3, .36}, {.68, 0}, {.7, .5}, {.42, .95}}, .12f, kRed);
  // The third fin is turned to point to +Z. Its lower height, .95 * .75 = .71, keeps it below the
  // window, which starts at .88, and its foot still reaches y = 0 like the others.
  return hull + fin.Paired() + fin.Scaled(.85f, .75f, 1).Turned(0, -90, 0);
}

Shape Penguin() {
  constexpr uint32_t kCoat = 0x2C3A66;
  const Shape body =
      Lathe({{0, .02, kCoat}, {.4, .06}, {.58, .36}, {.59, .75}, {.51, 1.2}, {.46, 1.55}, {.29, 1.82}, {0, 1.92}});
  const Shape belly = Sphere(.47f, kWhite, 14).Scaled(1, 1.18f, .8f).At(0, .65f, .3f);
  // This already contains the body, so the sum below adds no second one. The eyes are .02 nearer
  // the middle than their white patches.
  const Shape face =
      body.WithDecal(Ellipse(.14f, .17f, kWhite, 10).At(.18f, 1.5f).Paired()).WithDecal(Eyes(.16f, 1.49f));
  const Shape beak = Lathe({{.15, 0, kOrange}, {0, .24}}, 6).Scaled(1, 1, .7f).Turned(95, 0, 0).At(0, 1.3f, .44f);
  const Shape flipper = Sphere(.15f, kCoat, 6).Scaled(.8f, 2.7f, 1.3f).Turned(0, 0, 20).At(.57f, .82f);
  const Shape foot = Sphere(.19f, kOrange, 6).Scaled(1.15f, .5f, 1.2f).At(.26f, .1f, .44f);
  return face + belly + beak + (flipper + foot).Paired();
}

Shape RewardBox() {
  constexpr uint32_t kVelvet = 0x9B2FE0;
  // Turned on its side, the cylinder runs from x = .62 to -.62, as wide as the box. Its axis lies
  // on the box's top edge at .92 and its radius is half the box's depth, so the lower half is
  // hidden and the upper half forms the rounded lid.
  const Shape lid = Cylinder(.46f, 1.24f, kVelvet).Turned(0, 0, 90).At(.62f, .92f);
  const Shape strap =
      Cylinder(.49f, .16f, kYellow).Turned(0, 0, 90).At(.58f, .92f) + Box({.16, .92, .98}, kYellow).At(.5f, .46f);
  const Shape rim = Box({1.3, .14, 1}, kYellow).At(0, .88f);
  // The larger orange star lies .02 behind the white one and shows as its border. Both are in
  // front of the rim, which ends at z = .5.
  const Shape star = Star(.34f, kWhite).At(0, .62f, .54f) + Star(.44f, kOrange).At(0, .62f, .52f);
  return (RoundedBox({1.24, .92, .92}, .05f, kVelvet).At(0, .46f) + lid + strap.Paired() + rim + star)
      .Scaled(1, 1.15f, 1);
}

}  // namespace engine::art
