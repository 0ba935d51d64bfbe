#pragma once
// Where the random helpers draw from; tests put a scripted one in its place.
#include <cstdint>

#include "engine/random.h"

namespace foundation {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // In [min, max); min when they are equal.
  virtual int Next(int min, int max) = 0;
  // In [0, 1).
  virtual double NextDouble() { return Next(0, kSteps) / static_cast<double>(kSteps); }

 private:
  static constexpr int kSteps = 1 << 30;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : random_(seed) {}
  int Next(int min, int max) override { return random_.Range(min, max); }

 private:
  engine::Random random_;
};

}  // namespace foundation
