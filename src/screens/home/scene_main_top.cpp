/*
 * Keeps the star, energy and gold counters current while the bar is active. Activation subscribes
 * to the account event and draws the stars at once; the event then refreshes all three counters
 * through UpdateData. Clicks go straight on to the settings pop-up or the shop.
 */
#include "screens/home/scene_main_top.h"

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "screens/home/pop_ups.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ui/scene_mgr.h"

namespace screens {

using data::DB;
using data::PropID;
using foundation::DispatcherMgr;

void SceneMainTop::OnActivated() {
  DispatcherMgr::On("Update_Account", this, &SceneMainTop::UpdateData);
  ShowStarCount();
}

// Key, object and method match the subscription in OnActivated, so each activation is undone by
// one deactivation.
void SceneMainTop::OnDeactivated() { DispatcherMgr::Off("Update_Account", this, &SceneMainTop::UpdateData); }

void SceneMainTop::ShowStarCount() {
  if (parts_.allStarCount) parts_.allStarCount->SetText(std::to_string(DB::User().SumStar()));
}

void SceneMainTop::UpdateData() {
  RefreshCounters();
  ShowStarCount();
}

void SceneMainTop::RefreshCounters() {
  if (parts_.pEnergy) parts_.pEnergy->Refresh();
  if (parts_.pPropGold) parts_.pPropGold->Refresh();
}

void SceneMainTop::ClickSettings(shell::MButton*) { OpenPopUp("Prefabs/UI/SettingsDialog"); }

// The bottom bar goes first; the store opens as a dialog when that bar is missing or its
// ClickBtnShop returns false.
void SceneMainTop::OnStoreButtonClick(shell::MButton*) {
  SceneMainBottom* bottom = SceneMainBottom::instance();
  if (bottom && bottom->ClickBtnShop()) return;
  engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
}

}  // namespace screens
