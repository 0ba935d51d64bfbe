/*
 * Holds a colour as four floats with constexpr arithmetic that treats alpha like the other
 * channels and does not clamp. Sums and differences may therefore leave 0..1; ToByte brings them
 * back when a channel becomes a byte.
 */
#pragma once
// RGBA colour, each channel 0..1, not premultiplied.
#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Shifts bind tighter than the mask: 0xFF8000 gives 1, about 0.502 and 0.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

// One channel as 0..255, rounded to nearest.
constexpr uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

// t is not limited to 0..1: between 0.2 and 0.6, a t of 0.5 gives 0.4 and 1.5 gives 0.8.
constexpr Color Lerp(const Color& from, const Color& to, float t) { return from + (to - from) * t; }

}  // namespace engine
