// The play scene's turntable calls.
#include "activities/activities.h"
#include "activities/turntable/turntable_dialog.h"
#include "activities/turntable/turntable_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/turntable.h"
#include "engine/log.h"
#include "shell/ui/scene_mgr.h"

namespace activities {

bool Activities::CheckTurntableLevelProgressComplete() {
  return TurntableManager::Instance().CheckLevelProgressComplete();
}

// onClose runs at once with false when nothing opens; otherwise the dialog takes it over and this
// function does not call it.
void Activities::ShowTurntable(int /*layer*/, std::function<void(bool videoWatched)> onClose) {
  TurntableManager& manager = TurntableManager::Instance();
  const LevelTurntable* row = manager.GetCurrentLevelTurntable();
  // Checked ahead of OnTurntableShow, so that a wheel without sectors does not use up an opening.
  if (!row || manager.GetCurrentGroupRewardConfigs().empty()) {
    engine::Log::Error("LevelTurntableReward: the wheel has no sectors; it does not open");
    return onClose(false);
  }
  // Worked out before OnTurntableShow, which moves both the mark and the row: mark 10 and count 5
  // give 15.
  const int boxLevel = data::DB::Turntable().LastOpenTurntableLevel() + row->LevelCount;
  engine::Service<data::AnalyticsPort>().LevelTurntable_Show(boxLevel);
  manager.OnTurntableShow();
  // Read after OnTurntableShow, whose reset may have flipped the skin.
  const std::string path = TurntableDialog::kPathPrefix + std::to_string(data::DB::Turntable().CurrentSkinId());
  auto* dialog = shell::SceneMgr::AddTopNode<TurntableDialog>(path);
  if (!dialog) {
    engine::Log::Error("Can't open the wheel " + path);
    return onClose(false);
  }
  dialog->BoxLevel = boxLevel;
  dialog->OnCloseCallback = std::move(onClose);
}

}  // namespace activities
