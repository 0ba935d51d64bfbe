/*
 * Keeps four 32-bit words of state, filled by Seed and advanced by NextUInt. The other draws are
 * derived from NextUInt, so the same seed and calls repeat the same results.
 */
#include "engine/random.h"

namespace engine {

void Random::Seed(uint32_t seed) {
  // Expand the seed with a linear recurrence so close seeds give unrelated states.
  x_ = seed;
  y_ = x_ * 1812433253u + 1u;
  z_ = y_ * 1812433253u + 1u;
  w_ = z_ * 1812433253u + 1u;
  // From an all-zero state NextUInt would return nothing but zeros.
  if ((x_ | y_ | z_ | w_) == 0) w_ = 1;
}

uint32_t Random::NextUInt() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  return w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
}

float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The subtraction in 64 bits cannot overflow, even from the lowest int to the highest, and its
  // result fits 32 bits.
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(static_cast<int64_t>(min) + NextUInt() % span);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
