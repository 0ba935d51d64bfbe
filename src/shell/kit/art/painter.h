#pragma once
// Paints anti-aliased shapes into a picture whose centre is the origin.
#include <glm/vec2.hpp>

#include <vector>

#include "engine/graphics/texture.h"
#include "shell/kit/art/shape.h"
#include "shell/kit/palette.h"

namespace shell::kit::art {

class Painter {
 public:
  Painter(glm::vec2 size, float pixelsPerUnit);

  // Moves and scales all that is painted from now on.
  void Place(float x, float y, float scale);

  // `blur` is the width of the soft edge.
  void Fill(const Shape& shape, Color color, float blur = 0) { Fill(shape, color, color, blur); }
  // From the picture's top to its bottom.
  void Fill(const Shape& shape, Color top, Color bottom, float blur = 0);
  // The house style: a dark outline around a shaded body.
  void Solid(const Shape& shape, const Shades& shades, float outline = 3.5f);
  void Gloss(const Shape& shape) { Fill(shape, kWhite.WithAlpha(0.6f)); }
  // White over a small shadow.
  void Symbol(const Shape& shape);
  // White, as opaque as the function says for each point.
  void Light(const std::function<float(float x, float y)>& alpha);

  engine::TexturePtr Finish() const;

 private:
  Point PointOf(int column, int row) const;

  int width_, height_;
  float pixelsPerUnit_;
  Point origin_{0, 0};
  float scale_ = 1;
  std::vector<Color> pixels_;  // premultiplied, top row first
};

}  // namespace shell::kit::art
