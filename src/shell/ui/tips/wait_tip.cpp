#include "shell/ui/tips/wait_tip.h"

#include <utility>

#include "foundation/time/time_manager.h"
#include "shell/ui/scene_mgr.h"

namespace shell {

void TipsWaitController::ShowWaitingTips(float timeLeft) {
  HideWaitingTips();
  WaitTip* tip = SceneMgr::AddNode<WaitTip>(WaitTip::kPath, LayerEnum::Tip);
  waitTip_ = tip;
  // The timer belongs to this tip and cannot hide a later one.
  if (tip && timeLeft > 0) foundation::TimeManager::Instance().SetupAlert(timeLeft, tip, [tip] { tip->Close(); });
}

void TipsWaitController::HideWaitingTips() {
  if (const auto tip = std::exchange(waitTip_, nullptr)) tip->Close();
}

}  // namespace shell
