/*
 * Emits the paired "GamePause" events, with the source name doubling as the mark that a pause is
 * held.
 */
#include "screens/levelend/game_pause_hold.h"

#include <utility>

#include "foundation/events/dispatcher_mgr.h"

namespace screens {

GamePauseHold::GamePauseHold(std::string source) : source_(std::move(source)) {
  foundation::DispatcherMgr::Emit("GamePause", true, source_);
}

// The exchange empties the other hold for certain, which a plain string move does not promise;
// otherwise both would release.
GamePauseHold::GamePauseHold(GamePauseHold&& other) noexcept : source_(std::exchange(other.source_, {})) {}

GamePauseHold& GamePauseHold::operator=(GamePauseHold&& other) {
  Release();
  source_ = std::exchange(other.source_, {});
  return *this;
}

void GamePauseHold::Release() {
  // The name is cleared before the event goes out, so a listener that calls Release again finds
  // nothing held.
  if (!source_.empty()) foundation::DispatcherMgr::Emit("GamePause", false, std::exchange(source_, {}));
}

}  // namespace screens
