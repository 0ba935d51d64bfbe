#include <gtest/gtest.h>

#include "support/headless_engine.h"

namespace {

using testing_support::BuiltProgram;
using testing_support::ChildProcess;

TEST(GameBinary, RunsHeadlessAndExitsCleanly) {
  testing_support::TempDir dir;
  EXPECT_EQ(ChildProcess({BuiltProgram("goodsort"), "--headless", "--frames", "600", "--data-dir", dir.Path()}).Wait(),
            0);
}

TEST(GameBinary, RefusesArgumentsThatMakeNoSense) {
  const std::vector<std::string> cases[] = {
      {"--what"}, {"--frames"}, {"--frames", "6x"}, {"--headless", "--screenshot", "a.png"}};
  for (auto arguments : cases) {
    arguments.insert(arguments.begin(), BuiltProgram("goodsort"));
    EXPECT_EQ(ChildProcess(arguments).Wait(), 2) << arguments[1];
  }
}

}  // namespace
