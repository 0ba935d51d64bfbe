// The props of a level.
#include "data/db.h"
#include "data/records/bag.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"

namespace play {

using data::PropID;

namespace {
constexpr PropID kLevelProps[] = {PropID::Hint, PropID::Refresh, PropID::Magic, PropID::Freeze};
}

void GameManager::UpdatePropUsable(PropID id, bool usable) {
  const auto known = propsUsable_.find(id);
  if (known != propsUsable_.end() && known->second == usable) return;
  propsUsable_[id] = usable;
  foundation::DispatcherMgr::Emit(ToString(id) + "UsableStatusChanged", usable);
}

void GameManager::UpdatePropsCouldBeUse() {
  for (const PropID id : kLevelProps) UpdatePropUsable(id, true);
}

void GameManager::ChangeFreezeStage(bool bol) {
  isInFreeze_ = bol;
  foundation::EventDispatcher::DispatchEvent<FreezeEvent>(this, bol);
}

void GameManager::ResetPropCD() {
  for (const PropID id : kLevelProps) propsAvailableTimestamps_[id] = Timer();
}

void GameManager::ResetPropUseCounter() {
  for (const PropID id : kLevelProps) data::DB::Bag().SetUseNum(ToString(id), 0);
}

}  // namespace play
