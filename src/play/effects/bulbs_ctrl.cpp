/*
 * Lets the odd and the even toggles swap states whenever curTime_ has counted up to IntervalTime,
 * skipping null handles.
 */
#include "play/effects/bulbs_ctrl.h"

#include "engine/engine.h"

namespace play {

void BulbsCtrl::OnFrame() {
  if (curTime_ < IntervalTime) {
    curTime_ += static_cast<float>(Owner().Time().deltaTime);
    return;
  }
  curTime_ = 0;
  isDouble = !isDouble;
  for (std::size_t i = 0; i < bulbs.size(); ++i)
    if (bulbs[i]) bulbs[i]->SetIsOn((i % 2 == 1) != isDouble);
}

}  // namespace play
