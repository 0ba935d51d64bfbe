/*
 * Turns a skin or a tone into a drawing: a picture size, insets and a function that paints shapes
 * around the picture's centre. The painters work from back to front, starting with a shadow or rim
 * and laying smaller, lighter faces over it, so the order of the fills matters. Buttons and bars
 * take their colours from a tone, while the skins have fixed ones. Painters that depend on a tone
 * capture it, or its shades, by value, because they are called after the function has returned.
 */
#include "shell/kit/art/pictures.h"

namespace shell::kit::art {
namespace {

using engine::Insets;

constexpr Color kShadow = Color::Hex(0x1B1440, 0.25f);

// A raised face with a lip below it and a shine on top.
void PaintButton(Painter& p, const Shape& body, const Shades& shades) {
  p.Fill(body.Moved(0, -4), kShadow, 3);
  p.Fill(body, shades.dark);
  // Intersecting with a copy moved up 8 cuts 8 units off the bottom, where the darker inner shape
  // stays visible as the lip. For the 100 x 96 button body, inner spans -43 to 47 and face -35 to
  // 47.
  const Shape inner = body.Grown(-3), face = inner & inner.Moved(0, 8);
  p.Fill(inner, Lerp(shades.base, shades.dark, 0.45f));
  p.Fill(face, shades.light, Lerp(shades.base, shades.dark, 0.05f));
  // The shrunk face minus a lowered one leaves a strip along the top: with the face's top at 47,
  // it runs from 41 to 45.
  p.Fill(face.Grown(-2) - face.Moved(0, -6), kWhite.WithAlpha(0.5f));
}

// The cream sheet inside the dialog's blue rim, on its 160 x 160 picture.
constexpr float kSheetWidth = 122, kSheetHeight = 112, kSheetY = 6;

void PaintDialog(Painter& p) {
  const Shades rim = ShadesOf(Tone::Blue);
  const Shape body = Box(0, 3, 152, 148, 52), sheet = Box(0, kSheetY, kSheetWidth, kSheetHeight, 38);
  p.Fill(body.Moved(0, -5), kShadow, 4);
  p.Fill(body, rim.dark);
  p.Fill(body.Grown(-3), Lerp(rim.base, rim.dark, 0.4f));
  p.Fill(Box(0, 6, 146, 136, 49), rim.light, rim.base);
  p.Fill(sheet.Grown(2), Lerp(rim.base, rim.dark, 0.5f));
  p.Fill(sheet, kSand);
  // The lowered copy trims the top 5 units of the cream, so sand shows there as an inner shade.
  p.Fill(sheet & sheet.Moved(0, -5), kCream);
}

void PaintCard(Painter& p) {
  p.Fill(Box(0, 0, 62, 62, 22), Color::Hex(0xE3C595));
  p.Fill(Box(0, 2, 58, 54, 20), kWhite);
}

void PaintWell(Painter& p) {
  p.Fill(Box(0, 0, 62, 62, 24), Color::Hex(0xE3C595));
  p.Fill(Box(0, -2, 62, 58, 24), kSand);
}

void PaintPlate(Painter& p) {
  p.Fill(Circle(0, 0, 31), kNavy.WithAlpha(0.72f));
  p.Fill(Circle(0, 0, 29.5f).Edge(3), kNavy.WithAlpha(0.6f));
}

void PaintBubble(Painter& p) {
  p.Fill(Box(0, 0, 62, 62, 26), kNavy);
  p.Fill(Box(0, 1, 55, 53, 22), kWhite);
}

void PaintFrost(Painter& p) {
  // The 400-unit box reaches far past the 256-unit picture, so its own edge stays out of sight and
  // just the cleared middle shapes the frost.
  const Shape clearing = Box(0, 0, 170, 170, 70), everything = Box(0, 0, 400, 400);
  p.Fill(everything - clearing, Color::Hex(0x8FDCFF, 0.75f), 80);
  p.Fill(everything - Box(0, 0, 244, 244, 60), kWhite.WithAlpha(0.85f), 30);
}

}  // namespace

Drawing SkinDrawing(Skin skin) {
  // Shapes 62 units wide leave a margin of 1 in the 64-unit picture; insets of 31 leave a middle
  // of 2.
  const auto small = [](std::function<void(Painter&)> paint) { return Drawing{{64, 64}, Insets::All(31), paint}; };
  switch (skin) {
    case Skin::Dialog: {
      // Derived from the sheet's constants so that the last insets follow the sheet: 19 at the
      // sides, 18 at the top and 30 at the bottom, uneven because the sheet sits 6 above the
      // centre.
      constexpr float side = (160 - kSheetWidth) / 2, top = (160 - kSheetHeight) / 2 - kSheetY;
      return {{160, 160}, Insets::All(70), PaintDialog, {side, side, top, 160 - kSheetHeight - top}};
    }
    case Skin::Card:
      return small(PaintCard);
    case Skin::Well:
      return small(PaintWell);
    case Skin::Plate:
      return small(PaintPlate);
    case Skin::Bubble:
      return small(PaintBubble);
    case Skin::Pill:
      return small([](Painter& p) { p.Fill(Circle(0, 0, 31), kWhite); });
    case Skin::Frost:
      return {{256, 256}, Insets::All(126), PaintFrost};
    // Leaves the switch for the final return, which also serves a value without a case.
    case Skin::Rounded:
      break;
  }
  return small([](Painter& p) { p.Fill(Box(0, 0, 62, 62, 20), kWhite); });
}

Drawing ButtonDrawing(Tone tone) {
  // The body spans -46 to 50 in a picture from -52 to 52; the extra room below takes the shadow,
  // which is moved 4 down.
  return {{104, 104}, {44, 44, 40, 50}, [tone](Painter& p) { PaintButton(p, Box(0, 2, 100, 96, 34), ShadesOf(tone)); }};
}

Drawing RoundButtonDrawing(Tone tone) {
  return {{100, 100}, {}, [tone](Painter& p) { PaintButton(p, Circle(0, 2, 46), ShadesOf(tone)); }};
}

Drawing BarDrawing(Tone tone) {
  return {{48, 40}, {22, 22, 19, 19}, [shades = ShadesOf(tone)](Painter& p) {
            p.Fill(Box(0, 0, 46, 38, 19), shades.light, shades.base);
            p.Fill(Box(0, 10, 26, 7, 3.5f), kWhite.WithAlpha(0.45f));
          }};
}

}  // namespace shell::kit::art
