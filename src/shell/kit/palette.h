#pragma once
// The colours of the game's screens.
#include "engine/color.h"

namespace shell::kit {

using engine::Color;

inline constexpr Color kWhite = Color::White();
inline constexpr Color kInk = Color::Hex(0x6B3F24);      // text on light panels
inline constexpr Color kSoftInk = Color::Hex(0xA67C58);  // less important text
inline constexpr Color kNavy = Color::Hex(0x25336E);     // outlines and dark plates
inline constexpr Color kCream = Color::Hex(0xFFF6E2);
inline constexpr Color kSand = Color::Hex(0xF5E0B8);
inline constexpr Color kGold = Color::Hex(0xFFD43B);
inline constexpr Color kAlert = Color::Hex(0xF0483E);

// Green confirms, Blue is neutral, Orange and Purple offer (videos, purchases), Red leaves, Grey is disabled.
enum class Tone { Green, Blue, Orange, Red, Purple, Yellow, Grey };

struct Shades {
  Color light, base, dark;
};

constexpr Shades ShadesOf(Tone tone) {
  constexpr uint32_t kShades[][3] = {{0x9BE84A, 0x54C41F, 0x2A7A12}, {0x62CCFF, 0x2B97F0, 0x1753A8},
                                     {0xFFC04A, 0xFF8E1F, 0xB04E08}, {0xFF8878, 0xF0483E, 0x9E1F24},
                                     {0xC896FF, 0x9858F0, 0x57289E}, {0xFFEE70, 0xFFC41F, 0xB36D05},
                                     {0xD4D8DF, 0xA6ADB9, 0x646C7A}};
  const auto& row = kShades[static_cast<int>(tone)];
  return {Color::Hex(row[0]), Color::Hex(row[1]), Color::Hex(row[2])};
}

}  // namespace shell::kit
