#pragma once
// The contrast of two colours as the web's accessibility rules measure it (relative luminance): 1 (none) to 21.
// Text reads on a background from 4.5.
#include <algorithm>
#include <cmath>

#include "engine/color.h"

namespace testing_support {

inline float Contrast(engine::Color a, engine::Color b) {
  const auto luminance = [](engine::Color c) {
    const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace testing_support
