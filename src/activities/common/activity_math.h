#pragma once
// Small arithmetic shared by the activities: saturating counts and the seeds of their own random streams.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace activities {

inline int SaturatingAdd(int a, int64_t b) {
  return static_cast<int>(
      std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A seed from a seed and a key: the same inputs give the same stream on every run.
inline uint32_t MixSeed(uint32_t seed, uint64_t value) {
  uint64_t x = seed ^ (value + 0x9E3779B97F4A7C15ull + (uint64_t{seed} << 6) + (seed >> 2));
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  return static_cast<uint32_t>(x) | 1u;
}

inline uint32_t MixSeed(uint32_t seed, std::string_view text) {
  for (const char c : text) seed = MixSeed(seed, static_cast<unsigned char>(c));
  return seed;
}

}  // namespace activities
