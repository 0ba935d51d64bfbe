// A pop-up on the home screen keeps the player's touches off the home screen around it, as every dialog does:
// a press beside its panel reaches no button of home.
#include <gtest/gtest.h>

#include <string>

#include "activities/battle_pass/battle_pass_controller.h"
#include "economy/energy/energy_box.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/ui/scene_mgr.h"
#include "store/screens/store_multiple_coming.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace screens {
namespace {

using testing_support::FindNode;
using testing_support::Reaches;

class APopupOnTheHomeScreen : public testing::Test {
 protected:
  APopupOnTheHomeScreen() : game({.passedLevel = 30}) {
    // 32 frames of 0.25 s give start-up pop-ups 8 s to appear before CloseAll; the 2 s after it
    // let them go.
    game.Frames(32, 0.25);
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    game.Frames(8, 0.25);
  }

  testing_support::RunningGame game;
};

TEST_F(APopupOnTheHomeScreen, KeepsTouchesOffTheHomeButtonsBesideItsPanel) {
  const char* const homeButtons[] = {"Bottom/Shop", "Bottom/Ranking", "Top/Settings", "SceneMainContent/NoAds"};
  // Without this check a button that was out of reach from the start would pass the test below and
  // prove nothing.
  for (const char* button : homeButtons) ASSERT_TRUE(Reaches(FindNode(button))) << button << " takes touches at home";

  // The first two paths are asked of the manager at run time, so the test opens the dialogs it
  // currently chooses.
  const std::string popups[] = {SkinSystemManager::Instance().GetVictoriesActivityDialogPath(),
                                SkinSystemManager::Instance().GetVictoriesActivityStartNoticeDialogPath(),
                                activities::BattlePassController::BattlePassDialogPath, economy::EnergyBox::kPath,
                                store::StoreMultipleComing::kPath};
  for (const std::string& path : popups) {
    // Stops here if the pop-up did not open, since the checks below would then look at the bare
    // home screen.
    ASSERT_NE(shell::SceneMgr::AddNode(path, shell::LayerEnum::Popup), nullptr) << path;
    game.Frames(8, 0.25);
    for (const char* button : homeButtons) EXPECT_FALSE(Reaches(FindNode(button))) << button << " under " << path;
    // Each pop-up is closed and given 2 s before the next opens, so that one left over cannot do
    // the covering for it.
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    game.Frames(8, 0.25);
  }
}

}  // namespace
}  // namespace screens
