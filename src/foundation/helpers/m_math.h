#pragma once
// Random numbers, weighted picks and small interpolations.
#include <memory>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "foundation/helpers/random_source.h"

namespace foundation {

class MMath {
 public:
  static RandomSource& Source();
  static void SetSource(std::unique_ptr<RandomSource> source);

  // The upper bound is excluded.
  static int Random(int min, int max) { return Source().Next(min, max); }
  static int Random(int max) { return Random(0, max); }
  static double Random() { return Source().NextDouble(); }

  // Draws from 0 to the total, both included; the total itself picks index 0. -1 stands for either end of the list.
  static int RandomWeight(std::span<const int> weights, int start = -1, int end = -1);
  // The first index whose entry is at least `value`, else the last; -1 for an empty list.
  static int ConditionIndex(std::span<const int> conditions, int value);

  // The point at `phase` (0 to 1) of the closed polyline.
  static glm::vec3 Lerp(std::span<const glm::vec3> vertices, float phase);
  static float Remap01(float value, float sourceMin, float sourceMax);
  static float Remap(float value, float sourceMin, float sourceMax, float targetMin, float targetMax);
  // Turns `p` counter-clockwise about `centre`.
  static void CircleAnglePosition(glm::vec2& p, glm::vec2 centre, float degrees);
};

}  // namespace foundation
