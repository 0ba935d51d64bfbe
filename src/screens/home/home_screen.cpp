/*
 * Routes the home screen's shop and team clicks to the bottom bar and opens the store pop-up. The
 * pop-up is tried as a top node first, with the base port's dialog as the fallback; the analytics
 * event here belongs to the first route.
 */
#include "screens/home/home_screen.h"

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/user.h"
#include "play/flow/game_manager.h"
#include "screens/home/background_controller.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/load_mgr.h"
#include "shell/ui/scene_mgr.h"

namespace screens {

void HomeScreen::ClickBtnShop() {
  // The bar can be absent or answer false; in both cases the store pop-up opens instead.
  SceneMainBottom* bottom = SceneMainBottom::instance();
  if (!bottom || !bottom->ClickBtnShop()) OpenStoreDialog("NoGold", "Home", true);
}

void HomeScreen::ClickBtnTeam() {
  if (SceneMainBottom* bottom = SceneMainBottom::instance()) bottom->ClickBtnTeam();
}

void HomeScreen::OpenStoreDialog(const std::string& openType, const std::string& openWay, bool isMaxLevel) {
  // One store pop-up at a time; a closed one is replaced.
  if (!storeDialog_ && shell::LoadMgr::Load<engine::Template>(kStorePopDialog))
    storeDialog_ = shell::SceneMgr::AddTopNode(kStorePopDialog);
  if (!storeDialog_) {
    HomeScreenPort::OpenStoreDialog(openType, openWay, isMaxLevel);
    return;
  }
  // isMaxLevel picks which level number is reported. The event is also sent when the pop-up was
  // already open.
  const int level = isMaxLevel ? data::DB::User().MaxPassedLevel() : play::GameManager::Instance().CurrentLevel();
  engine::Service<data::AnalyticsPort>().Track(
      "Pop_Store_Open", {{"OpenType", openType},
                         {"OpenWay", openWay},
                         {"Level_ID", level},
                         {"ResourceVersion", shell::AssetBundleManager::Instance().VersionNumber()}});
}

void ScreensProgress::UpdateBackground() { BackgroundController::Instance().UpdateBackground(); }

}  // namespace screens
