// The pictures of the home screen's activities and tabs: each tells its feature apart at a glance.
#include <cmath>
#include <numbers>

#include "shell/kit/art/pictures.h"

namespace shell::kit::art {
namespace {

constexpr Shades kAsphalt{Color::Hex(0x8A93A6), Color::Hex(0x5D6578), Color::Hex(0x2F3545)};

// A head over rounded shoulders, its feet cut flat; each outlined on its own.
void Person(Painter& p, float x, float y, float size, const Shades& shades) {
  p.Solid(Ellipse(x, y - 1.05f * size, 1.05f * size, 0.8f * size) & Box(x, y - 0.8f * size, 3 * size, size), shades);
  p.Solid(Circle(x, y + 0.05f * size, 0.5f * size), shades);
}

// The team tab: three teammates.
void Team(Painter& p) {
  Person(p, -25, 16, 21, kBlue);
  Person(p, 25, 16, 21, kGreen);
  Person(p, 0, 8, 29, kOrange);
}

// The ranking tab: the three places, the first crowned with a star.
void Podium(Painter& p) {
  p.Solid(Box(-29, -26, 30, 36, 4), kGrey);
  p.Solid(Box(29, -31, 30, 26, 4), kOrange);
  p.Solid(Box(0, -17, 32, 54, 4), kYellow);
  p.Solid(Star(5, 17, 8).Grown(2).Moved(0, 28), kYellow, 3);
  p.Fill(Box(0, -12, 6, 22, 2), kYellow.dark);
  p.Fill(Box(-29, -22, 12, 5, 2) | Box(29, -28, 12, 5, 2), kWhite.WithAlpha(0.7f));
}

// The star league: a shield with a star.
void League(Painter& p) {
  const Shape shield = Polygon({{-34, 36}, {34, 36}, {34, 2}, {0, -42}, {-34, 2}}).Grown(4);
  p.Solid(shield, kBlue);
  p.Fill(shield.Scaled(0.72f).Moved(0, 3), kBlue.light, kBlue.base);
  p.Solid(Star(5, 20, 10).Grown(2).Moved(0, 4), kYellow, 3);
}

// The battle pass: a ticket with a star.
void Ticket(Painter& p) {
  const Shape ticket = Box(0, 0, 86, 54, 8) - Circle(-43, 0, 11) - Circle(43, 0, 11);
  p.Solid(ticket.Turned(20), kPurple);
  Shape holes = Circle(-20, 21, 2.5f);
  for (int i = 1; i < 6; ++i) holes = holes | Circle(-20, 21 - 8.5f * i, 2.5f);
  p.Fill(holes.Turned(20), kPurple.dark);
  p.Solid(Star(5, 15, 7).Grown(2).Moved(10, 3).Turned(20), kYellow, 3);
}

// Victories: a crown for the run of wins.
void Crown(Painter& p) {
  const Shape crown = Polygon({{-40, -18}, {-42, 26}, {-20, 6}, {0, 34}, {20, 6}, {42, 26}, {40, -18}}).Grown(3);
  p.Solid(crown, kYellow);
  p.Solid(Box(0, -27, 88, 18, 5), kOrange);
  p.Solid(Circle(0, 38, 7), kRed, 2.5f);
  p.Solid(Circle(-43, 29, 6) | Circle(43, 29, 6), kBlue, 2.5f);
  p.Fill(Circle(-22, -27, 4.5f) | Circle(0, -27, 4.5f) | Circle(22, -27, 4.5f), kWhite.WithAlpha(0.85f));
}

// Road to riches: a road running up to a coin.
void Road(Painter& p) {
  p.Solid(Polygon({{-44, -46}, {44, -46}, {9, 14}, {-9, 14}}).Grown(2), kAsphalt, 3);
  p.Fill(Polygon({{-3, -44}, {3, -44}, {2.2f, -28}, {-2.2f, -28}}) |
             Polygon({{-1.8f, -18}, {1.8f, -18}, {1.4f, -6}, {-1.4f, -6}}) |
             Polygon({{-1.1f, 1}, {1.1f, 1}, {0.9f, 10}, {-0.9f, 10}}),
         kWhite);
  p.Solid(Circle(0, 30, 17), kYellow);
  p.Fill(Star(5, 9, 4.5f).Grown(1.5f).Moved(0, 30), Color::Hex(0xFFF3A0));
}

// Endless treasure: a chain of cards taken in order.
void Cards(Painter& p) {
  const Shape card = Box(0, 0, 46, 64, 7);
  p.Solid(card.Turned(18).Moved(-17, -2), kBlue);
  p.Solid(card.Turned(-18).Moved(17, -2), kGreen);
  p.Solid(card.Moved(0, 4), kOrange);
  p.Fill(Box(0, 4, 34, 52, 5), kOrange.light, kOrange.base);
  p.Solid(Star(4, 17, 6).Grown(1.5f).Moved(0, 4), kPaper, 2.5f);
}

// Gold blocks: a stack of bars.
void GoldBars(Painter& p) {
  const Shape bar = Polygon({{-22, -10}, {22, -10}, {15, 10}, {-15, 10}}).Grown(2);
  p.Solid(bar.Moved(-21, -24), kYellow);
  p.Solid(bar.Moved(21, -24), kYellow);
  p.Solid(bar.Moved(0, 2), kYellow);
  for (const Point at : {Point{-21, -24}, {21, -24}, {0, 2}}) p.Gloss(Box(at.x - 4, at.y + 5, 18, 3, 1.5f));
  p.Fill(Star(4, 10, 2.5f).Moved(26, 26), kWhite);
}

// The level turntable: a wheel of prizes under its pointer.
void Wheel(Painter& p) {
  constexpr float kRadius = 38;
  p.Solid(Circle(0, -4, kRadius + 4), kPurple);
  const Color colours[] = {kRed.base, kWhite, kYellow.base, kWhite};
  for (int i = 0; i < 8; ++i) {
    const float from = std::numbers::pi_v<float> * i / 4, to = from + std::numbers::pi_v<float> / 4;
    const Shape wedge =
        Polygon({{0, -4},
                 {kRadius * std::cos(from), kRadius * std::sin(from) - 4},
                 {kRadius * std::cos((from + to) / 2) * 1.1f, kRadius * std::sin((from + to) / 2) * 1.1f - 4},
                 {kRadius * std::cos(to), kRadius * std::sin(to) - 4}}) &
        Circle(0, -4, kRadius - 1);
    p.Fill(wedge, colours[i % 4]);
  }
  p.Solid(Circle(0, -4, 9), kYellow, 2.5f);
  p.Solid(Polygon({{-9, 46}, {9, 46}, {0, 28}}).Grown(2), kRed, 2.5f);
}

// The smaller gift offer of the home screen's two: a bag with a bow.
void GiftBag(Painter& p) {
  p.Solid(Arc(17, 15, 165, 6).Moved(0, 18), kPink, 2.5f);
  p.Solid(Polygon({{-34, -42}, {34, -42}, {28, 20}, {-28, 20}}).Grown(4), kPink);
  p.Fill(Box(0, 14, 62, 6, 2), kPink.dark);
  p.Solid(Ellipse(0, 0, 13, 8).Edge(6).Turned(25).Moved(13, -10).Mirrored(), kYellow, 2.5f);
  p.Solid(Circle(0, -10, 6), kYellow, 2.5f);
}

constexpr IconDrawing kIcons[] = {
    {Icon::Team, "Team", Team},          {Icon::Podium, "Podium", Podium},       {Icon::League, "League", League},
    {Icon::Ticket, "Ticket", Ticket},    {Icon::Crown, "Crown", Crown},          {Icon::Road, "Road", Road},
    {Icon::Cards, "Cards", Cards},       {Icon::GoldBars, "GoldBars", GoldBars}, {Icon::Wheel, "Wheel", Wheel},
    {Icon::GiftBag, "GiftBag", GiftBag},
};

}  // namespace

std::span<const IconDrawing> EntranceIcons() { return kIcons; }

}  // namespace shell::kit::art
