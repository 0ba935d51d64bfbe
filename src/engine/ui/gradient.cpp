/*
 * Looks up colour and opacity from two separate key lists, so the two can change at different
 * times.
 */
#include "engine/ui/gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time, Gradient::Mode mode, Value fallback) {
  if (keys.empty()) return fallback;
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time >= time; });
  if (next == keys.end()) return keys.back().*value;
  if (next == keys.begin() || mode == Gradient::Mode::Fixed) return (*next).*value;
  const Key& from = *(next - 1);
  // The search leaves from.time < time <= next->time, so the divisor is above zero. Keys at 0.2
  // and 0.6 with time 0.3 give a share of 0.25.
  return from.*value + ((*next).*value - from.*value) * ((time - from.time) / (next->time - from.time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  return Sample(colorKeys, &ColorKey::color, time, mode, Color::White())
      .WithAlpha(Sample(alphaKeys, &AlphaKey::alpha, time, mode, 1.f));
}

}  // namespace engine
