/*
 * Adds kinds that collide in the table and checks that each keeps its own count, listed by first
 * appearance.
 */
#include "puzzle/model/kind_counts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(KindCounts, KindsThatShareASlotStayApartAlsoAfterAClear) {
  puzzle::KindCounts counts;
  for (const int kind : {1000, 8, 1000, 3, 8, 1000}) counts.Add(kind);
  EXPECT_THAT(std::vector(counts.begin(), counts.end()), ElementsAre(Pair(1000, 3), Pair(8, 2), Pair(3, 1)));
  // Like 8 and 1000, 40 has the remainder 8 modulo 32, but it was never added.
  EXPECT_EQ(counts.CountOf(40), 0);

  counts.Clear();
  counts.Add(3);
  EXPECT_EQ(counts.CountOf(1000), 0);
  EXPECT_EQ(counts.CountOf(3), 1);
}

}  // namespace
