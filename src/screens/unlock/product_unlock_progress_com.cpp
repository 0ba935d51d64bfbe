/*
 * Shows the progress from the previous unlock level to the next one, or hides itself when there is
 * nothing to show. OnCreated starts the fill, whose last step runs the end call.
 */
#include "screens/unlock/product_unlock_progress_com.h"

#include <cmath>

#include "play/flow/game_manager.h"
#include "puzzle/product_unlock_manager.h"
#include "shell/ui/tween_mgr.h"

namespace screens {

bool ProductUnlockProgressCom::HaveUnlock() { return puzzle::ProductUnlockManager::Instance().HaveUnlock(); }

void ProductUnlockProgressCom::OnCreated() {
  const auto& unlocks = puzzle::ProductUnlockManager::Instance();
  hasUnlock_ = HaveUnlock();
  // On the victory panel the progress dialog shows this level's unlock instead.
  if (unlocks.IsUnlockAll() || (isVictoryPanel_ && hasUnlock_)) {
    Object().SetActive(false);
    return;
  }
  const int level = play::GameManager::Instance().CurrentLevel();
  int before = 0, later = 0;
  unlocks.GetNextUnlockLevel(level, before, later);
  // Level 7 between unlocks at 5 and 10 reads "2/5", and the bar goes from 0.2 to 0.4.
  const int n = level - before, d = later - before;
  if (numText_) numText_->SetText(std::to_string(n) + "/" + std::to_string(d));
  if (d <= 0) return;
  const float target = static_cast<float>(n) / static_cast<float>(d);
  tweener_ = shell::TweenMgr::NumberTo(
      kFillSeconds, static_cast<float>(n - 1) / static_cast<float>(d), target,
      [this, target](float value) {
        if (progressImage_) progressImage_->SetFillAmount(value);
        if (std::abs(value - target) > 0.00001f) return;
        tweener_.Kill();
        tweener_ = {};
        // Emptied before it is run, so the call can't happen twice.
        if (auto call = std::exchange(endCall_, nullptr)) call();
      },
      this);
}

}  // namespace screens
