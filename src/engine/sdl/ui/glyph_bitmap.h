#pragma once
// The coverage of one character, cropped to its ink. Row 0 is the top.
#include <SDL_ttf.h>

#include <cstdint>
#include <vector>

#include "engine/rect.h"

namespace engine {

class GlyphBitmap {
 public:
  static GlyphBitmap Render(TTF_Font* font, char32_t character, int pixelSize);

  // Grown in every direction: a solid backing for an outlined character.
  GlyphBitmap Widened(int radius) const;

  bool Empty() const { return coverage_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // In pixels from the pen, Y up.
  Rect Box() const { return Rect::FromCorners(glm::vec2(left_, top_ - height_), glm::vec2(left_ + width_, top_)); }
  // 0 outside.
  uint8_t At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ ? coverage_[y * width_ + x] : 0;
  }

 private:
  GlyphBitmap() = default;
  GlyphBitmap(int left, int top, int width, int height)
      : left_(left), top_(top), width_(width), height_(height), coverage_(static_cast<std::size_t>(width) * height) {}
  void Stamp(int x, int y, int reach, float radius);

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<uint8_t> coverage_;
};

}  // namespace engine
