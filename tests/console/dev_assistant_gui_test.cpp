/*
 * Drives the overlay of a running game with injected keys and clicks and checks its visibility,
 * its switches, its grid and the text file it saves. The fixture turns the setting on in the
 * prepare hook, so the component is still there when a test body looks it up. Expected rectangles
 * are computed from the UI screen size and the overlay's own cell counts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "console/dev_assistant_gui.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/settings.h"
#include "engine/ui/canvas.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace console {
namespace {

using namespace testing_support;

DevAssistantGUI* Overlay() {
  engine::SceneObject* node = engine::Engine::Current().Find("DevAssistantGUI");
  return node ? node->GetComponent<DevAssistantGUI>() : nullptr;
}

// Clicks a rectangle of the overlay, given from the screen's top-left corner.
void ClickRect(RunningGame& game, const engine::Rect& rect) {
  const glm::vec2 center = rect.Center();
  // Rect measures y downwards from the top and ClickAt upwards from the bottom: a centre 30 below
  // the top of a screen 1000 high is clicked at y 970.
  ClickAt({center.x, engine::UiScreenSize().y - center.y});
  game.Frames(1);
}

TEST(DevAssistantGUI, WithoutTheSettingItRemovesItself) {
  RunningGame game({.passedLevel = 6});
  EXPECT_EQ(Overlay(), nullptr);
}

struct KeptOverlay : testing::Test {
  RunningGame game{{.passedLevel = 6, .prepare = [] { engine::Service<engine::Settings>().Set("DevOverlay", "1"); }}};
};

TEST_F(KeptOverlay, SpaceHidesAndShowsItAndTheSwitchOpensTheLogRow) {
  DevAssistantGUI* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsShow());
  game.backend->Inject(engine::KeyEvent{engine::Key::Space});
  game.Frames(1);
  EXPECT_FALSE(overlay->IsShow());
  game.backend->Inject(engine::KeyEvent{engine::Key::Space});
  game.Frames(1);
  EXPECT_TRUE(overlay->IsShow());

  // "开关Log" sits at the first cell of the second row.
  const engine::Rect log = overlay->getPos(overlay->HorizontalCount);
  EXPECT_EQ(log.x, 0);
  EXPECT_NEAR(log.y, engine::UiScreenSize().y / static_cast<float>(overlay->VerticalCount), 0.01f);

  EXPECT_FALSE(overlay->GetEnable(1));
  const glm::vec2 screen = engine::UiScreenSize();
  const float cell = screen.y / static_cast<float>(overlay->VerticalCount);
  // Switch 1 is turned on through the first cell before the log cell is clicked. On a screen 1016
  // wide the rectangle is (254 - 4) / 2.5 = 100 wide, so the click lands at x 50.
  ClickRect(game, {0, 0, (screen.x / 4 - 4) / 2.5f, cell - 4});
  EXPECT_TRUE(overlay->GetEnable(1));
  EXPECT_FALSE(overlay->LogPanelShown());
  ClickRect(game, log);
  EXPECT_TRUE(overlay->LogPanelShown());
  ClickRect(game, log);
  EXPECT_FALSE(overlay->LogPanelShown());
  EXPECT_GT(overlay->FPS(), 0);
}

TEST_F(KeptOverlay, SwitchesAreExclusiveAndNoCellsAcrossKeepsTheFirstColumn) {
  DevAssistantGUI* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  overlay->SwitchEnable(2);
  overlay->SwitchEnable(3);
  EXPECT_FALSE(overlay->GetEnable(2));
  EXPECT_TRUE(overlay->GetEnable(3));
  overlay->SwitchEnable(3);
  EXPECT_FALSE(overlay->GetEnable(3));
  EXPECT_FALSE(overlay->GetEnable(9));

  // With no columns there is nothing to divide an index by: index 7 then gets the same place as
  // index 0.
  overlay->HorizontalCount = 0;
  EXPECT_EQ(overlay->getPos(7).x, 0);
  EXPECT_EQ(overlay->getPos(7).y, overlay->getPos(0).y);
  EXPECT_EQ(overlay->getPos2(7).y, overlay->getPos(0).y);
}

TEST_F(KeptOverlay, TheSavedTextsRoundTripAndAnOddLineIsLeftOut) {
  // Four entries give three separators; the last one, with nothing after it, is what brings the
  // empty fourth entry back on reading.
  DevAssistantGUI::Static_SaveTxtFormUnity(DevAssistantGUI::kTextsFile, {"1", "跳关 12", "5", ""});
  const auto file = game.dataDir / DevAssistantGUI::kTextsFile;
  EXPECT_EQ(engine::files::Read(file), "1\r\n跳关 12\r\n5\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const auto lines = DevAssistantGUI::Static_ReadTxtFormUnity(DevAssistantGUI::kTextsFile);
  EXPECT_EQ(lines, (std::vector<std::string>{"1", "跳关 12", "5", ""}));
  EXPECT_EQ(DevAssistantGUI::ReadPairs(lines), (std::map<std::string, std::string>{{"1", "跳关 12"}, {"5", ""}}));
  // The third line is a key with no value after it, so it forms no pair.
  EXPECT_EQ(DevAssistantGUI::ReadPairs({"1", "a", "2"}), (std::map<std::string, std::string>{{"1", "a"}}));
  EXPECT_TRUE(DevAssistantGUI::Static_ReadTxtFormUnity("no such file").empty());
}

}  // namespace
}  // namespace console
