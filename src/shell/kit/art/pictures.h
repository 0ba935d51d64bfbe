#pragma once
// The drawings behind the sprites.
#include <array>
#include <functional>
#include <span>
#include <string>

#include "engine/rect.h"
#include "shell/kit/art/painter.h"
#include "shell/kit/sprites.h"

namespace shell::kit::art {

// Icons are drawn between -50 and 50 on both axes.
inline constexpr float kIconSize = 100;

// The shades the pictures are painted in.
inline constexpr Shades kGreen = ShadesOf(Tone::Green), kBlue = ShadesOf(Tone::Blue),
                        kOrange = ShadesOf(Tone::Orange), kRed = ShadesOf(Tone::Red),
                        kPurple = ShadesOf(Tone::Purple), kYellow = ShadesOf(Tone::Yellow),
                        kGrey = ShadesOf(Tone::Grey);
inline constexpr Shades kPaper{kWhite, Color::Hex(0xE4ECFA), kNavy};
inline constexpr Shades kPink{Color::Hex(0xFFC6D6), Color::Hex(0xFF8FB1), Color::Hex(0xB03A66)};

struct IconDrawing {
  Icon icon;
  const char* name;
  void (*paint)(Painter&);
};

std::span<const IconDrawing> ColouredIcons();
std::span<const IconDrawing> EntranceIcons();
std::span<const IconDrawing> WhiteIcons();
// All of them.
std::array<std::span<const IconDrawing>, 3> IconDrawings();

struct Drawing {
  glm::vec2 size;
  engine::Insets border;
  std::function<void(Painter&)> paint;
  engine::Insets padding = {};  // the rim around the part that content belongs in
};

Drawing SkinDrawing(Skin skin);
Drawing ButtonDrawing(Tone tone);
Drawing RoundButtonDrawing(Tone tone);
Drawing BarDrawing(Tone tone);

// Shapes that several icons share.
Shape CheckShape();
Shape PlusShape();
Shape VideoShape();

}  // namespace shell::kit::art
