/*
 * Answers the ReviveShowAddTime event by building an item under this component's own node and
 * flying it to the time root; a revive that adds no seconds shows nothing.
 */
#include "play/flow/revive_get_prop_controller.h"

#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/revive_prop_item.h"

namespace play {

void ReviveGetPropController::OnCreated() {
  foundation::DispatcherMgr::On("ReviveShowAddTime", this, &ReviveGetPropController::ShowAddTime);
}

void ReviveGetPropController::ShowAddTime(const Revive& revive) {
  if (revive.AddTimes <= 0) return;
  RevivePropItem* item = RevivePropItem::Build(Object());
  item->SetTimeInfo(revive.AddTimes, timeRoot_.Get());
  item->PlayAnimation();
}

}  // namespace play
