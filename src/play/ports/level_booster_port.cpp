/*
 * Opens no box: it dispatches the booster unlock event, emits "GamePause" with false, then runs
 * the callback so that the caller can go on.
 */
#include "play/ports/level_booster_port.h"

#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "play/flow/play_events.h"

namespace play {

void LevelBoosterPort::CheckOpenBox(std::function<void()> closeCallBack) {
  foundation::EventDispatcher::DispatchEvent<BoosterUnlockEvent>(nullptr);
  foundation::DispatcherMgr::Emit("GamePause", false, "Pause");
  if (closeCallBack) closeCallBack();
}

}  // namespace play
