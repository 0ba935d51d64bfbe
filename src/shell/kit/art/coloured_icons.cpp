/*
 * Draws icons in their own colours, each with a function that paints layers from back to front, so
 * that later parts hide the joints and lower ends of earlier ones. Shapes joined with | in one
 * Solid share a single outline, while separate Solid calls are outlined one by one. Some drawings
 * are reused inside others; as Place replaces the former placement instead of adding to it, a
 * reused drawing must not call Place itself. The table at the end ties each drawing to its Icon
 * and name for ColouredIcons.
 */
#include "shell/kit/art/pictures.h"

namespace shell::kit::art {
namespace {

constexpr Shades kGreen = ShadesOf(Tone::Green), kBlue = ShadesOf(Tone::Blue), kOrange = ShadesOf(Tone::Orange),
                 kRed = ShadesOf(Tone::Red), kPurple = ShadesOf(Tone::Purple), kYellow = ShadesOf(Tone::Yellow),
                 kGrey = ShadesOf(Tone::Grey);
// The three colours of a Shades are its light, base and dark; Solid uses the dark one for the
// outline.
constexpr Shades kPaper{kWhite, Color::Hex(0xE4ECFA), kNavy};
constexpr Shades kIce{kWhite, Color::Hex(0x7FD8FF), Color::Hex(0x1F6FC4)};
constexpr Shades kPink{Color::Hex(0xFFC6D6), Color::Hex(0xFF8FB1), Color::Hex(0xB03A66)};
constexpr Shades kWood{Color::Hex(0xD98F4A), Color::Hex(0xA85E28), Color::Hex(0x5E3012)};

// A five-pointed star reaches 39 up but only about 32 down, so moving it down by 3 centres it. The
// y axis points up.
Shape StarShape() { return Star(5, 39, 21).Grown(6).Moved(0, -3); }

// Grown applies to the polygon alone. The lobes top out at 15 + 24 = 39 and the grown tip ends
// near -39, which keeps the heart centred.
Shape HeartShape() { return Circle(19, 15, 24).Mirrored() | Polygon({{-32, 2}, {0, 14}, {32, 2}, {0, -34}}).Grown(5); }

void Coin(Painter& p) {
  p.Solid(Circle(0, 0, 44), kYellow);
  p.Fill(Circle(0, 1, 32), Color::Hex(0xE8960C));
  // The second circle sits 3 units lower, so a darker crescent stays uncovered at the top and the
  // face looks sunken.
  p.Fill(Circle(0, 1, 32) & Circle(0, -2, 32), Color::Hex(0xFFB81C));
  p.Fill(Star(5, 19, 10).Grown(3), Color::Hex(0xFFF3A0));
  p.Gloss(Arc(38, 105, 155, 5));
}

void Coins(Painter& p) {
  // The upper coin comes first and lies behind the other two. With its outline a coin spans 47.5 *
  // 0.6 = 28.5 units each way, so the outermost edge, at 48.5, still fits the icon.
  for (const Point at : {Point{0, 18}, {-20, -14}, {20, -18}}) {
    p.Place(at.x, at.y, 0.6f);
    Coin(p);
  }
}

void GoldStar(Painter& p) {
  p.Solid(StarShape(), kYellow);
  p.Gloss(Line({{-28, 8}, {-11, 12}, {-2, 29}}, 5));
}

void Heart(Painter& p) {
  p.Solid(HeartShape(), kRed);
  p.Gloss(Arc(15, 85, 175, 6).Moved(-19, 15));
}

void HeartBroken(Painter& p) {
  // Only the jagged right side matters; the other sides lie well outside the heart.
  const Shape left = Polygon({{2, 60}, {2, 24}, {-8, 10}, {7, -3}, {-5, -17}, {0, -60}, {-70, -60}, {-70, 60}});
  p.Place(0, 0, 0.88f);
  // Both halves are cut by the same line before they are turned and moved, so their broken edges
  // match. The 0.88 scale makes room for the halves to spread.
  p.Solid((HeartShape() & left).Turned(7).Moved(-6, 0), kRed);
  p.Solid((HeartShape() - left).Turned(-7).Moved(6, 0), kRed);
  p.Gloss(Arc(14, 95, 175, 6).Moved(-27, 13));
}

void HeartEndless(Painter& p) {
  Heart(p);
  // The arc's open ends lie near (8, 8) and (8, -8), where the diagonal stroke and its mirror
  // image meet them to close the loop.
  const Shape sign = (Arc(10, -125, 125, 6.5f).Moved(14, 0) | Line({{8, 8}, {-8, -8}}, 6.5f)).Mirrored().Moved(0, 3);
  p.Fill(sign.Grown(2), kRed.dark);
  p.Fill(sign, kWhite);
}

void Clock(Painter& p) {
  // Goes under the case, whose top at 33 hides the foot of the stem at 28.
  p.Solid(Box(0, 41, 24, 10, 4) | Box(0, 34, 10, 12), kOrange);
  p.Solid(Circle(0, -6, 39), kBlue);
  p.Fill(Circle(0, -5, 30), kBlue.dark);
  p.Fill(Circle(0, -5, 28), kPaper.light, kPaper.base);
  p.Fill(Line({{0, 13}, {0, -5}, {13, -13}}, 6), kNavy);
  p.Fill(Circle(0, -5, 5), kAlert);
}

void Hint(Painter& p) {
  p.Solid(Box(0, -33, 26, 24, 9), kGrey);
  p.Fill(Box(0, -33, 28, 3), kGrey.dark);
  p.Solid(Circle(0, 14, 31) | Polygon({{-20, -2}, {20, -2}, {11, -20}, {-11, -20}}).Grown(4), kYellow);
  p.Fill(Line({{0, -17}, {0, 2}, {9, 11}}, 5).Mirrored(), kOrange.base);
  p.Gloss(Arc(22, 100, 165, 6).Moved(0, 14));
}

void Freeze(Painter& p) {
  const Shape arm = Line({{0, 0}, {41, 0}}, 10) | Line({{33, 12}, {23, 0}, {33, -12}}, 8);
  // Six arms stand 60 degrees apart; the quarter turn makes one point straight up.
  p.Solid(arm.Around(6).Turned(90) | Circle(0, 0, 13), kIce);
  p.Fill(Circle(0, 0, 6), kWhite);
}

void Magic(Painter& p) {
  p.Solid(Line({{-36, -36}, {8, 8}}, 14), kPurple);
  p.Solid(Star(5, 25, 13).Grown(5).Turned(-20).Moved(15, 15), kYellow);
  p.Solid(Star(4, 9, 3).Grown(1).Moved(-29, 26) | Star(4, 8, 3).Grown(1).Moved(28, -30), kIce, 2);
}

void Refresh(Painter& p) {
  // The arc spans 115 degrees of its half circle, which leaves 65 for the arrowhead and the gap
  // before the second arrow.
  const Shape arrow = Arc(29, 35, 150, 14) | Polygon({{14, 13}, {39, 28}, {36, 2}}).Grown(3);
  p.Solid(arrow, kGreen);
  p.Solid(arrow.Turned(180), kOrange);
}

void ExtraTime(Painter& p) {
  p.Place(-5, 4, 0.9f);
  Clock(p);
  p.Place(27, -27, 0.52f);
  // The outline shrinks with the placement: 6.5 * 0.52 is about 3.4, close to the usual 3.5.
  // StarDouble widens its rear star's outline for the same reason.
  p.Solid(PlusShape(), kGreen, 6.5f);
}

void ShoppingCar(Painter& p) {
  p.Solid(Circle(-3, 28, 12), kGreen);
  p.Solid(Box(20, 28, 20, 26, 4), kYellow);
  p.Solid(Line({{-42, 32}, {-32, 32}, {-18, -21}, {31, -21}}, 7), kPaper, 3);
  // Painted after the goods, so they seem to stand inside the basket.
  p.Solid(Polygon({{-24, 19}, {41, 19}, {32, -7}, {-17, -7}}).Grown(4), kRed);
  for (const float x : {-7.f, 8.f, 23.f}) p.Gloss(Box(x, 7, 5, 18, 2.5f));
  p.Solid(Circle(-11, -36, 7) | Circle(24, -36, 7), kBlue);
}

void StarDouble(Painter& p) {
  p.Place(16, 16, 0.68f);
  p.Solid(StarShape(), kOrange, 5);
  p.Place(-10, -9, 0.8f);
  GoldStar(p);
}

void AdFree(Painter& p) {
  p.Fill(Circle(0, 0, 42), kWhite);
  p.Fill(VideoShape().Scaled(0.62f), kBlue.base);
  // Ring and bar are one shape, so no outline crosses where they meet.
  p.Solid(Circle(0, 0, 40).Edge(10) | Line({{-27, 27}, {27, -27}}, 9), kRed, 2.5f);
}

void Revive(Painter& p) {
  p.Solid(HeartShape(), kGreen);
  p.Place(0, 3, 0.52f);
  p.Symbol(PlusShape());
}

// The fingertip is at the top, a little left of the middle.
void Hand(Painter& p) {
  const Shape fingers = Line({{-11, 38}, {-11, -5}}, 17) | Line({{4, 8}, {4, -5}}, 16) | Line({{17, 4}, {17, -8}}, 15) |
                        Line({{29, -1}, {29, -14}}, 14) | Line({{-33, -4}, {-15, -24}}, 16);
  p.Solid(fingers | Box(8, -18, 55, 36, 17), kPaper, 3);
  // The fingers are joined in one silhouette, so these short strokes draw the divisions between
  // them again.
  for (const Point top : {Point{-3, 9}, {11, 6}, {23, 2}}) p.Fill(Line({top, {top.x, top.y - 10}}, 2.5f), kNavy);
  p.Solid(Box(8, -40, 44, 12, 5), kBlue, 3);
}

void Lock(Painter& p) {
  p.Solid(Box(0, 12, 42, 56, 21).Edge(11), kGrey);
  // Covers the shackle below 10, so only its upper arch shows.
  p.Solid(Box(0, -17, 72, 54, 13), kYellow);
  p.Fill(Circle(0, -11, 8) | Box(0, -22, 8, 20, 3), kWood.dark);
  p.Gloss(Line({{-28, -8}, {-27, 1}, {-18, 3}}, 4));
}

void Gift(Painter& p) {
  p.Solid(Ellipse(0, 0, 15, 8).Edge(7).Turned(30).Moved(16, 31).Mirrored(), kYellow, 3);
  p.Solid(Box(0, -19, 68, 50, 7), kRed);
  p.Solid(Box(0, 12, 82, 20, 6), kRed);
  // Runs from the box's foot at -44 to 24, just above the lid's top at 22, and so crosses both
  // parts.
  p.Solid(Box(0, -10, 15, 68, 2), kYellow, 2);
}

void Chest(Painter& p) {
  const Shape body = Box(0, 14, 84, 46, 21) | Box(0, -14, 84, 48, 6);
  p.Solid(body, kWood);
  // The bands are cut to the body, so they follow its rounded top instead of sticking out at 45
  // where the body ends at 42.
  p.Solid((Box(29, 0, 10, 90).Mirrored() | Box(0, 1, 90, 9)) & body, kYellow, 2);
  p.Solid(Box(0, -2, 22, 26, 7), kYellow, 2.5f);
  p.Fill(Circle(0, 1, 4) | Box(0, -4, 4, 10, 2), kWood.dark);
}

// The chest once opened: its lid thrown back, gold showing over the empty box's rim.
void ChestOpen(Painter& p) {
  p.Solid(Box(0, 31, 80, 30, 13).Turned(-6), kWood);
  p.Fill(Box(0, 27, 64, 14, 6).Turned(-6), kWood.dark);
  p.Solid(Circle(-17, 9, 10) | Circle(3, 12, 10) | Circle(20, 8, 9), kYellow, 2.5f);
  const Shape box = Box(0, -17, 84, 46, 6);
  // The rim is at 6 and the coins are centred at 8 to 12, so a little more than their upper halves
  // show.
  p.Solid(box, kWood);
  p.Solid((Box(29, 0, 10, 90).Mirrored() | Box(0, 2, 90, 8)) & box, kYellow, 2);
}

void Pig(Painter& p) {
  p.Solid(Box(18, -34, 16, 20, 6).Mirrored() | Polygon({{16, 26}, {36, 37}, {35, 14}}).Grown(4).Mirrored(), kPink);
  // Painted before the body, whose top at 31 hides the coin's lower part as if it were dropping
  // in.
  p.Solid(Circle(0, 34, 11), kYellow, 3);
  p.Solid(Ellipse(0, -4, 44, 35), kPink);
  p.Solid(Ellipse(0, -12, 16, 11), {kPink.base, Color::Hex(0xFF6F9C), kPink.dark}, 2);
  p.Fill(Ellipse(6, -11, 2.6f, 4).Mirrored(), kPink.dark);
  p.Fill(Ellipse(19, 7, 4, 5).Mirrored(), kNavy);
}

void Trophy(Painter& p) {
  p.Solid(Circle(29, 20, 13).Edge(6).Mirrored(), kYellow, 3);
  // The rounded box gives the bowl its round bottom; the second box cuts it flat at 42.
  p.Solid((Box(0, 28, 56, 72, 28) & Box(0, 10, 60, 64)) | Box(0, -18, 12, 28), kYellow);
  p.Solid(Box(0, -37, 50, 16, 5), kWood);
  p.Fill(Star(5, 12, 6).Grown(2).Moved(0, 19), kWhite);
}

void Key(Painter& p) {
  const Shape key =
      Circle(-27, 0, 16).Edge(12) | Line({{-8, 0}, {45, 0}, {45, -14}}, 11) | Line({{28, 0}, {28, -12}}, 10);
  p.Solid(key.Turned(-45), kYellow);
}

void Flame(Painter& p) {
  const Shape drop = Circle(0, -14, 30) | Polygon({{-24, 0}, {4, 42}, {25, -2}}).Grown(3);
  p.Solid(drop | Polygon({{-27, -12}, {-28, 22}, {-6, 2}}).Grown(3), {kOrange.base, kRed.base, kRed.dark});
  // The same drop at 0.55 scale, lowered so that its foot is at about -37, inside the outer one's
  // at -44.
  p.Fill(drop.Scaled(0.55f).Moved(0, -13), kYellow.light, kYellow.base);
}

void Skull(Painter& p) {
  p.Solid(Ellipse(0, 9, 40, 34) | Box(0, -24, 44, 34, 10), kPaper);
  p.Fill((Circle(16, 4, 10.5f) | Box(7, -34, 3.5f, 16, 1.5f)).Mirrored() |
             Polygon({{0, -9}, {4, -17}, {-4, -17}}).Grown(2),
         kNavy);
}

// `paint` is a plain function pointer, so the lambdas here must not capture anything.
constexpr IconDrawing kIcons[] = {
    {Icon::Coin, "Coin", Coin},
    {Icon::Coins, "Coins", Coins},
    {Icon::Star, "Star", GoldStar},
    {Icon::StarEmpty, "StarEmpty", [](Painter& p) { p.Solid(StarShape(), kGrey); }},
    {Icon::Heart, "Heart", Heart},
    {Icon::HeartBroken, "HeartBroken", HeartBroken},
    {Icon::HeartEndless, "HeartEndless", HeartEndless},
    {Icon::Clock, "Clock", Clock},
    {Icon::Hint, "Hint", Hint},
    {Icon::Freeze, "Freeze", Freeze},
    {Icon::Magic, "Magic", Magic},
    {Icon::Refresh, "Refresh", Refresh},
    {Icon::ExtraTime, "ExtraTime", ExtraTime},
    {Icon::ShoppingCar, "ShoppingCar", ShoppingCar},
    {Icon::StarDouble, "StarDouble", StarDouble},
    {Icon::AdFree, "AdFree", AdFree},
    {Icon::Revive, "Revive", Revive},
    {Icon::Hand, "Hand", Hand},
    {Icon::Lock, "Lock", Lock},
    {Icon::Gift, "Gift", Gift},
    {Icon::Chest, "Chest", Chest},
    {Icon::ChestOpen, "ChestOpen", ChestOpen},
    {Icon::Pig, "Pig", Pig},
    {Icon::Trophy, "Trophy", Trophy},
    {Icon::Key, "Key", Key},
    {Icon::Flame, "Flame", Flame},
    {Icon::Skull, "Skull", Skull},
    {Icon::Tick, "Tick", [](Painter& p) { p.Solid(CheckShape(), kGreen); }},
};

}  // namespace

std::span<const IconDrawing> ColouredIcons() { return kIcons; }

}  // namespace shell::kit::art
