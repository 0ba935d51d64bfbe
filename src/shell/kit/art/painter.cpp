/*
 * Turns shapes into pixels. A shape gives a signed distance, negative inside; Fill converts it to
 * coverage at each pixel's centre and blends the colour over what is there, so later calls lie on
 * top. Colours stay premultiplied until Finish divides the alpha out again. Place sets how pixels
 * map to shape units and holds until the next Place.
 */
#include "shell/kit/art/painter.h"

#include <algorithm>
#include <cmath>

namespace shell::kit::art {
namespace {

// Clear pixels this near to a shape take its colour, so that filtering brings no dark fringe.
constexpr float kBleedPixels = 5;
// On a clear pixel, white at this alpha rounds to an alpha byte of 0, yet Finish divides the alpha
// out and still stores 255 for its colour.
constexpr float kTrace = 1e-4f;

void Blend(Color& pixel, const Color& color, float coverage) {
  const float alpha = color.a * coverage, keep = 1 - alpha;
  pixel = {color.r * alpha + pixel.r * keep, color.g * alpha + pixel.g * keep, color.b * alpha + pixel.b * keep,
           alpha + pixel.a * keep};
}

}  // namespace

Painter::Painter(glm::vec2 size, float pixelsPerUnit)
    : width_(static_cast<int>(std::lround(size.x * pixelsPerUnit))),
      height_(static_cast<int>(std::lround(size.y * pixelsPerUnit))),
      pixelsPerUnit_(pixelsPerUnit),
      pixels_(static_cast<std::size_t>(width_) * height_, Color::Clear()) {}

void Painter::Place(float x, float y, float scale) {
  origin_ = {x, y};
  scale_ = scale;
}

Point Painter::PointOf(int column, int row) const {
  // Sampled at the pixel's centre, then placement is undone. Rows count downwards while y points
  // up.
  return {((column + 0.5f - width_ / 2.f) / pixelsPerUnit_ - origin_.x) / scale_,
          ((height_ / 2.f - row - 0.5f) / pixelsPerUnit_ - origin_.y) / scale_};
}

void Painter::Fill(const Shape& shape, Color top, Color bottom, float blur) {
  const float toPixels = pixelsPerUnit_ * scale_, edge = std::max(blur * toPixels, 1.f);
  for (int row = 0; row < height_; ++row) {
    const Color color = Lerp(top, bottom, (row + 0.5f) / height_);
    Color* const line = &pixels_[static_cast<std::size_t>(row) * width_];
    for (int column = 0; column < width_;) {
      const Point point = PointOf(column, row);
      const float distance = shape(point.x, point.y) * toPixels;
      // Far from the edge, the distance answers for a whole run of pixels.
      const float reach = distance > 0 ? edge / 2 + kBleedPixels : edge / 2;
      // With a sharp edge, 25 pixels outside, reach is 5.5 and the run is 1 + int(19.5 * 0.7) = 14
      // pixels, which are skipped. Deep inside, a run is painted with full coverage.
      const int end = std::min(width_, column + 1 + static_cast<int>(std::max(0.f, std::abs(distance) - reach) * 0.7f));
      if (distance < reach) {
        const float t = std::clamp(0.5f - distance / edge, 0.f, 1.f);
        const float coverage = std::max(blur > 0 ? t * t * (3 - 2 * t) : t, kTrace);
        for (; column < end; ++column) Blend(line[column], color, coverage);
      }
      column = end;
    }
  }
}

void Painter::Solid(const Shape& shape, const Shades& shades, float outline) {
  Fill(shape.Grown(outline), shades.dark);
  Fill(shape, Lerp(shades.base, shades.dark, 0.25f));
  // The copy moved up by 4 trims the light body at the bottom, which leaves a darker lip there.
  Fill(shape & shape.Moved(0, 4), shades.light, shades.base);
}

void Painter::Symbol(const Shape& shape) {
  Fill(shape.Moved(0, -4), Color::Black().WithAlpha(0.22f));
  Fill(shape, kWhite);
}

void Painter::Light(const std::function<float(float, float)>& alpha) {
  Color* pixel = pixels_.data();
  for (int row = 0; row < height_; ++row)
    for (int column = 0; column < width_; ++column) {
      const Point point = PointOf(column, row);
      // The floor gives even fully clear pixels a white colour.
      Blend(*pixel++, kWhite, std::clamp(alpha(point.x, point.y), kTrace, 1.f));
    }
}

engine::TexturePtr Painter::Finish() const {
  std::vector<uint8_t> bytes(pixels_.size() * 4);
  uint8_t* out = bytes.data();
  for (const Color& pixel : pixels_) {
    // Untouched pixels have zero alpha, so the division is skipped and they stay all zero.
    const float toByte = pixel.a > 0 ? 255 / pixel.a : 0;
    for (const float value : {pixel.r * toByte, pixel.g * toByte, pixel.b * toByte, pixel.a * 255})
      *out++ = static_cast<uint8_t>(value + 0.49f);
  }
  return std::make_shared<engine::Texture>(width_, height_, std::move(bytes));
}

}  // namespace shell::kit::art
