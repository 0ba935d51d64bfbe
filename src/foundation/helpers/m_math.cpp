/*
 * Draws weighted picks from a replaceable random source and does small calculations on ranges and
 * points. Only the random part has shared state, held in stream 1; the other functions depend on
 * their arguments alone.
 */
#include "foundation/helpers/m_math.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/services.h"
#include "foundation/helpers/shared_random.h"

namespace foundation {

RandomSource& MMath::Source() { return *engine::Service<SharedRandom<1>>().source; }

void MMath::SetSource(std::unique_ptr<RandomSource> source) {
  engine::Service<SharedRandom<1>>().source = std::move(source);
}

int MMath::RandomWeight(std::span<const int> weights, int start, int end) {
  const int count = static_cast<int>(weights.size());
  start = std::max(start, 0);
  end = end == -1 ? count : std::min(end, count);
  if (start >= end) return 0;
  // The added 1 lets the draw reach the total. With weights 2 and 3, draws 0 and 1 pick index 0,
  // and 2 to 4 pick index 1.
  int draw = Random(0, std::accumulate(weights.begin() + start, weights.begin() + end, 0) + 1);
  for (int index = start; index < end; ++index) {
    draw -= weights[index];
    if (draw < 0) return index;
  }
  return 0;
}

int MMath::ConditionIndex(std::span<const int> conditions, int value) {
  const auto found = std::ranges::find_if(conditions, [value](int condition) { return condition >= value; });
  // For 10, 20, 30 a value of 15 gives 1, and 40 finds nothing and steps back to 2.
  return static_cast<int>(found - conditions.begin()) - (found == conditions.end() ? 1 : 0);
}

glm::vec3 MMath::Lerp(std::span<const glm::vec3> vertices, float phase) {
  if (vertices.empty()) return glm::vec3(0);
  const int count = static_cast<int>(vertices.size());
  // Each edge takes an equal share of the phase, whatever its length. With four vertices, 0.375
  // lies halfway from vertex 1 to 2; phase 1 is clamped to edge 3 and ends at vertex 0.
  const int index = std::clamp(static_cast<int>(std::floor(count * phase)), 0, count - 1);
  return glm::mix(vertices[index], vertices[(index + 1) % count], std::clamp(count * phase - index, 0.f, 1.f));
}

float MMath::Remap01(float value, float sourceMin, float sourceMax) {
  // Not clamped; the two source bounds must differ.
  return (value - sourceMin) / (sourceMax - sourceMin);
}

float MMath::Remap(float value, float sourceMin, float sourceMax, float targetMin, float targetMax) {
  return Remap01(value, sourceMin, sourceMax) * (targetMax - targetMin) + targetMin;
}

void MMath::CircleAnglePosition(glm::vec2& p, glm::vec2 centre, float degrees) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  const glm::vec2 arm = p - centre;
  p = centre + glm::vec2(cos * arm.x - sin * arm.y, sin * arm.x + cos * arm.y);
}

}  // namespace foundation
