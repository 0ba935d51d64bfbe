/*
 * Composes the white pictures from shapes and lists them in a table that pairs an icon with its
 * name and painter. Marks are joined into one shape and handed to Symbol, plain discs and sparkles
 * are filled directly, and the glow and rays are computed point by point as light. The check, plus
 * and video marks are exposed as shapes, so callers can combine or colour them differently. The
 * last function hands out this table beside the coloured and entrance ones.
 */
#include <algorithm>
#include <cmath>

#include "shell/kit/art/pictures.h"

namespace shell::kit::art {

Shape CheckShape() { return Line({{-29, 0}, {-9, -21}, {30, 23}}, 19); }
Shape PlusShape() { return Box(0, 0, 70, 21, 8) | Box(0, 0, 21, 70, 8); }
// The triangle is grown before it is subtracted, which rounds the corners of the hole.
Shape VideoShape() { return Box(0, 0, 84, 64, 15) - Polygon({{-8, 13}, {14, 0}, {-8, -13}}).Grown(3); }

namespace {

void Sound(Painter& p) {
  p.Symbol(Polygon({{-36, 10}, {-22, 10}, {-2, 27}, {-2, -27}, {-22, -10}, {-36, -10}}).Grown(5) | Arc(19, -40, 40, 8) |
           Arc(36, -45, 45, 8));
}

void Music(Painter& p) {
  // One line of four points draws both stems and the bar joining them; the wider second line
  // thickens the bar from below.
  p.Symbol(Ellipse(-23, -24, 15, 12) | Ellipse(19, -16, 15, 12) |
           Line({{-12, -22}, {-12, 28}, {30, 36}, {30, -14}}, 9) | Line({{-10, 20}, {28, 28}}, 12));
}

void Vibration(Painter& p) {
  // The mirroring binds to the zigzag alone, giving one on either side of the phone's body.
  p.Symbol((Box(0, 0, 42, 76, 10) - Box(0, 3, 26, 52, 3)) |
           Line({{32, 20}, {40, 10}, {32, 0}, {40, -10}, {32, -20}}, 6).Mirrored());
}

void Home(Painter& p) {
  // The door is cut last, from roof and walls together. It spans -50 to -10 while the walls end at
  // -36, so the doorway is open at the bottom.
  p.Symbol((Polygon({{-36, 4}, {0, 35}, {36, 4}}).Grown(5) | Box(0, -14, 58, 44, 6)) - Box(0, -30, 18, 40, 8));
}

void Replay(Painter& p) {
  // The arc ends at 360 rather than 0 because its end must not be smaller than its start; the gap
  // from 0 to 80 degrees holds the arrowhead, which sits on the starting tip.
  p.Symbol((Arc(28, 80, 360, 15) | Polygon({{4, 40}, {22, 26}, {2, 13}}).Grown(4)).Moved(0, -2));
}

void Question(Painter& p) {
  // The arc's lower tip, at -60 degrees and raised by 18, lies near (8.5, 3.3), where the stem's
  // line begins.
  p.Symbol(Arc(17, -60, 170, 14).Moved(0, 18) | Line({{8, 3}, {0, -3}, {0, -8}}, 14) | Circle(0, -31, 9));
}

// Falls evenly from 1 at the centre to 0 at a radius of 49, and stays 0 beyond.
float Falloff(float x, float y) { return std::max(0.f, 1 - std::sqrt(x * x + y * y) / 49); }

void Glow(Painter& p) {
  p.Light([](float x, float y) {
    const float t = Falloff(x, y);
    // Flattens the curve at both ends, so neither the centre nor the rim shows an edge; 0.25
    // becomes about 0.16 and 0.5 stays 0.5.
    return t * t * (3 - 2 * t);
  });
}

void Rays(Painter& p) {
  p.Light([](float x, float y) {
    // The cosine peaks 12 times around the circle. Gain and clamping make it full above 0.2 and
    // dark below -0.2, with a short soft edge between.
    const float t = Falloff(x, y), beam = std::clamp(0.5f + 2.5f * std::cos(12 * std::atan2(y, x)), 0.f, 1.f);
    // Near the centre the beams blend into solid light, so the angle stops mattering there. The
    // first factor is full down to t = 2/3 and then fades to the rim.
    return std::min(1.f, 1.5f * t) * std::lerp(beam, 1.f, t * t);
  });
}

void Sparkle(Painter& p) {
  p.Fill(Circle(0, 0, 18), kWhite.WithAlpha(0.6f), 36);
  p.Fill(Star(4, 44, 10).Grown(2), kWhite);
}

void Spinner(Painter& p) {
  constexpr int kDots = 10;
  // Starting at the top, the dots go anticlockwise in steps of 36 degrees, shrinking from radius 9
  // to 4.95 and fading from 1 to 0.28, so the tail trails when the picture turns clockwise.
  for (int i = 0; i < kDots; ++i)
    p.Fill(Circle(0, 37, 9 - i * 0.45f).Turned(i * 360.f / kDots), kWhite.WithAlpha(1 - i * 0.08f));
}

constexpr IconDrawing kIcons[] = {
    {Icon::Pause, "Pause", [](Painter& p) { p.Symbol(Box(17, 0, 22, 68, 8).Mirrored()); }},
    {Icon::Play, "Play",
     [](Painter& p) {
       // A smaller triangle grown by 8 gets round corners; the result reaches from -26 to 38
       // across.
       p.Symbol(Polygon({{-18, 28}, {30, 0}, {-18, -28}}).Grown(8));
     }},
    {Icon::Close, "Close",
     [](Painter& p) {
       p.Symbol(Line({{-24, -24}, {24, 24}}, 20).Mirrored());
     }},
    {Icon::Check, "Check", [](Painter& p) { p.Symbol(CheckShape()); }},
    {Icon::Plus, "Plus", [](Painter& p) { p.Symbol(PlusShape()); }},
    {Icon::Video, "Video", [](Painter& p) { p.Symbol(VideoShape()); }},
    {Icon::Gear, "Gear",
     [](Painter& p) { p.Symbol((Circle(0, 0, 31) | Box(31, 0, 22, 18, 5).Around(8)) - Circle(0, 0, 14)); }},
    {Icon::Sound, "Sound", Sound},
    {Icon::Music, "Music", Music},
    {Icon::Vibration, "Vibration", Vibration},
    {Icon::Home, "Home", Home},
    {Icon::Replay, "Replay", Replay},
    {Icon::Arrow, "Arrow",
     [](Painter& p) {
       p.Symbol(Box(-14, 0, 50, 26, 7) | Polygon({{4, 28}, {35, 0}, {4, -28}}).Grown(6));
     }},
    {Icon::Info, "Info", [](Painter& p) { p.Symbol(Circle(0, 29, 11) | Box(0, -13, 19, 50, 8)); }},
    {Icon::Question, "Question", Question},
    {Icon::Slash, "Slash",
     [](Painter& p) {
       p.Symbol(Line({{-36, 36}, {36, -36}}, 11));
     }},
    {Icon::Circle, "Circle", [](Painter& p) { p.Fill(Circle(0, 0, 49), kWhite); }},
    {Icon::Ring, "Ring", [](Painter& p) { p.Fill(Circle(0, 0, 44).Edge(10), kWhite); }},
    {Icon::Glow, "Glow", Glow},
    {Icon::Rays, "Rays", Rays},
    {Icon::Sparkle, "Sparkle", Sparkle},
    {Icon::Spinner, "Spinner", Spinner},
};

}  // namespace

// The span stays valid after the return because the table has static storage.
std::span<const IconDrawing> WhiteIcons() { return kIcons; }

std::array<std::span<const IconDrawing>, 3> IconDrawings() { return {ColouredIcons(), EntranceIcons(), WhiteIcons()}; }

}  // namespace shell::kit::art
