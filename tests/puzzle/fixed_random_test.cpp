/*
 * Compares the generator's draws with known values and with the standard library's minstd_rand,
 * then covers extreme seeds and ranges.
 */
#include "puzzle/fixed_random.h"
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace puzzle_test {
namespace {

using puzzle::FixedRandom;

constexpr int64_t kWide = int64_t{1} << 40;  // a range that shows the whole state

TEST(FixedRandom, FollowsTheMinimalStandardGenerator) {
  FixedRandom small(1);
  for (const int expected : {71, 94, 86, 37, 41}) EXPECT_EQ(small.Range(0, 100), expected);

  FixedRandom random(12345);
  std::minstd_rand reference(12345);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.RandomInt(0, kWide), static_cast<int64_t>(reference()));
}

TEST(FixedRandom, OddSeedsGiveValidStates) {
  constexpr int32_t M = FixedRandom::M;
  // All three are multiples of M, and multiplying such a state gives another multiple, so each
  // draw repeats M.
  for (const int32_t seed : {0, M, -M}) {
    FixedRandom stuck(seed);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stuck.RandomInt(0, kWide), M) << seed;
  }
  EXPECT_EQ(FixedRandom(-1).RandomInt(0, kWide), M - 48271);
  // The minimum is -(M + 1), which has the same remainder modulo M as -1.
  EXPECT_EQ(FixedRandom(std::numeric_limits<int32_t>::min()).RandomInt(0, kWide), M - 48271);
  EXPECT_EQ(FixedRandom(1).Range(-M, M), 48271 - M);
}

TEST(FixedRandom, OnlyAnEmptyRangeLeavesTheStateAlone) {
  FixedRandom random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(7, 3), 7);
  // A range of one value still draws: it uses up 71, so 94 comes next.
  EXPECT_EQ(random.Range(0, 1), 0);
  EXPECT_EQ(random.Range(0, 100), 94);
}

}  // namespace
}  // namespace puzzle_test
