#include <gtest/gtest.h>

#include <set>

#include "engine/sdl/png_file.h"
#include "support/headless_engine.h"
#include "support/xvfb_display.h"

namespace {

using testing_support::BuiltProgram;
using testing_support::ChildProcess;

TEST(GameBinary, RunsHeadlessAndExitsCleanly) {
  testing_support::TempDir dir;
  EXPECT_EQ(ChildProcess({BuiltProgram("trovix"), "--headless", "--frames", "600", "--data-dir", dir.Path()}).Wait(),
            0);
}

int TakeScreenshot(const std::string& file, const std::string& frames) {
  testing_support::TempDir dir;
  return ChildProcess({BuiltProgram("trovix"), "--screenshot", file, "--frames", frames, "--data-dir", dir.Path()})
      .Wait();
}

TEST(GameBinary, ScreenshotOfTheWindowIsNotOneFlatColour) {
  testing_support::XvfbDisplay display;
  testing_support::TempDir dir;
  ASSERT_EQ(TakeScreenshot(dir.Path() / "shot.png", "200"), 0);
  const engine::TexturePtr picture = engine::LoadPng(dir.Path() / "shot.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 720);
  EXPECT_EQ(picture->Height(), 1280);
  std::set<uint8_t> reds;
  const auto pixels = picture->Pixels();
  for (std::size_t i = 0; i < pixels.size(); i += 4 * 37) reds.insert(pixels[i]);
  EXPECT_GT(reds.size(), 16u);
}

TEST(GameBinary, FailsWhenTheScreenshotCannotBeWritten) {
  testing_support::XvfbDisplay display;
  EXPECT_EQ(TakeScreenshot("/no/such/folder/shot.png", "1"), 1);
}

TEST(GameBinary, RefusesArgumentsThatMakeNoSense) {
  const std::vector<std::string> cases[] = {
      {"--what"}, {"--frames"}, {"--frames", "6x"}, {"--headless", "--screenshot", "a.png"}};
  for (auto arguments : cases) {
    arguments.insert(arguments.begin(), BuiltProgram("trovix"));
    EXPECT_EQ(ChildProcess(arguments).Wait(), 2) << arguments[1];
  }
}

}  // namespace
