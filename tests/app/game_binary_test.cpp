/*
 * Runs the built game as a process of its own and judges it by its exit code and the files it
 * leaves: 0 for a finished run, 1 for a picture that cannot be written, 2 for arguments it
 * refuses. Runs that get as far as playing have a temporary data directory each, so none sees what
 * another saved. Tests that take a picture start a virtual display first, since the game needs one
 * for its window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/app_version.h"
#include "engine/files.h"
#include "engine/sdl/png_file.h"
#include "packbundles/bundle_packer.h"
#include "shell/assets/version_config.h"
#include "support/game_service.h"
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

// Frames without a window are not paced, so only a wait on the wall clock gives the patch its time.
TEST(GameBinary, AHeadlessRunDownloadsAPublishedPatch) {
  testing_support::GameService service;
  tools::BundleSet patch;
  patch.version = 1000;
  patch.bundles["config/json"].files = {{"cf_const.json", R"({"nReviveTime": 777})"}, {"UserGroupConfig.json", "{}"}};
  // Published before the game starts, so that its first question to the service already finds the
  // patch.
  patch.WritePatch(service.PatchDir() / "android" / engine::kAppVersion);
  testing_support::TempDir dir;
  // Unpaced frames can outrun the reply on a busy machine: the game runs until the file is there.
  ChildProcess game({BuiltProgram("trovix"), "--headless", "--frames", "100000000", "--data-dir", dir.Path()},
                    {"TROVIX_SERVICE_URL=" + service.Url(),
                     std::string("TROVIX_CLIENT_SECRET=") + testing_support::GameService::kClientSecret,
                     std::string("TROVIX_COMMON_SERVICE_TOKEN=") + testing_support::GameService::kServiceToken});
  const std::filesystem::path path = dir.Path() / engine::kAppVersion / "publish/vc.bytes";
  // The limit keeps a download that never comes from hanging the test; the read below then finds
  // no file and the assertion stops it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The frame count is far too high to be reached, so the run is ended by force and its exit code
  // says nothing.
  game.Kill();
  const auto file = engine::files::Read(path);
  ASSERT_TRUE(file);
  const auto downloaded = shell::VersionConfig::ParseJson(*file, "downloaded version file");
  ASSERT_TRUE(downloaded);
  EXPECT_EQ(downloaded->VersionNum, 1000);
}

// Returns the game's exit code. The caller must keep a display alive during the call.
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
  // A pixel has 4 bytes, the first of them red, so this looks at every 37th pixel, about 24,900 of
  // 921,600. As 37 does not divide the width of 720, the samples fall on different columns from
  // row to row. A flat picture would give a single value.
  for (std::size_t i = 0; i < pixels.size(); i += 4 * 37) reds.insert(pixels[i]);
  EXPECT_GT(reds.size(), 16u);
}

TEST(GameBinary, FailsWhenTheScreenshotCannotBeWritten) {
  testing_support::XvfbDisplay display;
  // The arguments are well formed and a display is there, so the code is 1 and not the 2 of a
  // refused command line.
  EXPECT_EQ(TakeScreenshot("/no/such/folder/shot.png", "1"), 1);
}

TEST(GameBinary, RefusesArgumentsThatMakeNoSense) {
  const std::vector<std::string> cases[] = {
      {"--what"}, {"--frames"}, {"--frames", "6x"}, {"--headless", "--screenshot", "a.png"}};
  // Each case is copied, as the program's name has to go in front; arguments[1] is then the first
  // option.
  for (auto arguments : cases) {
    arguments.insert(arguments.begin(), BuiltProgram("trovix"));
    EXPECT_EQ(ChildProcess(arguments).Wait(), 2) << arguments[1];
  }
}

}  // namespace
