/*
 * Compares a cached unlock level with the stored one, so that a difference means a tier was
 * unlocked since the last RefreshData, and opens the pass dialogs through a queue or directly as
 * scene nodes.
 */
#include "activities/battle_pass/battle_pass_controller.h"

#include <string_view>

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/battle_pass.h"
#include "engine/services.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/scene_mgr.h"

namespace activities {

void BattlePassController::RefreshData() { unlockLevel_ = data::DB::BattlePass().UnlockLevel(); }

bool BattlePassController::LevelUp() const {
  return unlockLevel_ != -1 && unlockLevel_ != data::DB::BattlePass().UnlockLevel();
}

bool BattlePassController::CheckOpenBattlePass() {
  // LevelUp already rejects a cached -1. The second test rejects a stored -1, which would
  // otherwise differ from, say, a cached 3 and count as progress.
  if (!LevelUp() || data::DB::BattlePass().UnlockLevel() == -1) return false;
  if (std::string_view(BattlePassDialogPath).empty()) return true;
  shell::PopDialogManager::Push(+[] { OpenBattlePassDialog(true); }, false);
  return true;
}

void BattlePassController::OpenBattlePassDialog(bool initiative) {
  shell::SceneMgr::AddNode(BattlePassDialogPath, shell::LayerEnum::Popup);
  engine::Service<data::AnalyticsPort>().HomeFrameOpen("TrovixPass", initiative);
}

void BattlePassController::OpenBuyBattlePassDialog() {
  shell::SceneMgr::AddNode(BuyBattlePassBoxPath, shell::LayerEnum::Tip);
}

}  // namespace activities
