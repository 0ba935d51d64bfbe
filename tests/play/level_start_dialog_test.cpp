/*
 * Opens the start dialog for a player who has passed level 6, feeds it prop states and presses
 * Start. The title has to name level 7, and pressing Start must turn the button off without
 * creating a level.
 */
#include "play/start_dialog/level_start_dialog.h"

#include <gtest/gtest.h>

#include "play/flow/game_manager.h"
#include "shell/ui/scene_mgr.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace play {
namespace {

using testing_support::Click;
using testing_support::FindNode;
using testing_support::TextAt;

TEST(LevelStartDialog, AnnouncesTheNextLevelCountsItsPropAndStartsNothing) {
  testing_support::RunningGame game({.passedLevel = 6});
  auto* dialog = shell::SceneMgr::AddTopNode<LevelStartDialog>(LevelStartDialog::kPath);
  dialog->Show();
  dialog->_InitPropUI(4, true);
  dialog->_InitPropUI(9, false);
  game.Seconds(0.5);
  EXPECT_EQ(TextAt("Root/Banner/Title"), "Level :7");
  EXPECT_EQ(TextAt("Unlocked/Count"), "4");

  dialog->_RefreshProp(4, 90);
  game.Seconds(0.1);
  // Comes 0.1 seconds after the refresh to 90, so the later value has to win: the text ends at 2.
  dialog->_RefreshProp(4, 2);
  game.Seconds(0.3);
  EXPECT_EQ(TextAt("Unlocked/Count"), "2");

  ASSERT_TRUE(Click("Root/Start"));
  game.Seconds(1);
  EXPECT_FALSE(FindNode("Root/Start")->GetComponent<shell::MButton>()->Interactable());
  EXPECT_EQ(GameManager::Instance().Game(), nullptr);
}

}  // namespace
}  // namespace play
