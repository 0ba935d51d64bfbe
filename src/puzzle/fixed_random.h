#pragma once
// The reproducible generator of level building: MINSTD (multiplier 48271) by Schrage's method.
#include <cstdint>

namespace puzzle {

class FixedRandom {
 public:
  static constexpr int32_t A = 48271;
  static constexpr int32_t M = 2147483647;
  static constexpr int32_t Q = M / A;
  static constexpr int32_t R = M % A;

  explicit FixedRandom(int32_t seed) : currentState_(seed < 0 ? seed + M : seed) {}

  // [min, max). An empty range gives min and does not advance the generator.
  int32_t Range(int32_t min, int32_t max) { return static_cast<int32_t>(RandomInt(min, max)); }
  int64_t RandomInt(int64_t min, int64_t max) {
    if (max <= min) return min;
    const uint64_t width = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    return min + static_cast<int64_t>(static_cast<uint64_t>(Step()) % width);
  }

 private:
  int32_t Step() {
    const int32_t next = A * (currentState_ % Q) - R * (currentState_ / Q);
    return currentState_ = next <= 0 ? next + M : next;
  }

  int32_t currentState_;
};

}  // namespace puzzle
