/*
 * Compares two points by the straight distance between them and prints both when they differ too
 * much.
 */
#pragma once
// EXPECT_TRUE(Near(actual, {1, 2, 3})).
#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace testing_support {

// The tolerance is not per axis: 0.0008 off on two axes makes about 0.00113 and fails by default.
inline testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace testing_support
