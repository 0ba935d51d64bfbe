#pragma once
// Colours over the times 0 to 1.
#include <vector>

#include "engine/color.h"

namespace engine {

struct Gradient {
  enum class Mode { Blend, Fixed };  // Fixed: each key's value holds up to its time
  struct ColorKey {
    Color color;
    float time;
  };
  struct AlphaKey {
    float alpha;
    float time;
  };

  // In order of time. No keys: white, opaque.
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
  Mode mode = Mode::Blend;

  static Gradient Between(Color from, Color to) { return {{{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}}}; }
  Color Evaluate(float time) const;
};

}  // namespace engine
