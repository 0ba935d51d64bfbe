#pragma once
// The engine's shared random source (xorshift128), seedable.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint32_t seed = 0x2545F491u) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t NextUInt();
  // [0, 1] inclusive.
  float Value();
  // Integers: [min, max) (min when max <= min). Floats: [min, max] inclusive.
  int Range(int min, int max);
  float Range(float min, float max);

 private:
  uint32_t x_, y_, z_, w_;
};

}  // namespace engine
