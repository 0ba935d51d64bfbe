// The road to riches' answers to the play scene and the level-end screens.
#include "activities/activities.h"
#include "activities/level_end_widgets.h"
#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/road_to_riches/road_to_riches_screens.h"
#include "foundation/events/dispatcher_mgr.h"

namespace activities {

void Activities::AddRoadToRichesProgress() { RoadToRichesManager::Instance().AddActivityProgress(); }
void Activities::ClearRoadToRichesProgress() { RoadToRichesManager::Instance().ClearProgress(); }
void Activities::RefreshRoadToRiches() { RoadToRichesManager::Instance().RefreshActivity(); }
// Asking also refreshes, so this call can itself start a new period.
bool Activities::IsRoadToRichesOpen() { return RoadToRichesManager::Instance().IsActivityOpen(true); }
// With MaxLevel 20, step 20 is still on the road and 21 is past it, the same limit
// AddActivityProgress uses.
bool Activities::IsOnRoadToRiches() {
  const RoadToRichesManager& road = RoadToRichesManager::Instance();
  return road.CurrentIndex() <= road.MaxLevel();
}

// Shows the step before the win, so the win must already have been added to the progress.
void LevelEndWidgets::ShowRoadVictoryInfo(Slot& slot) {
  if (RoadToRichesProgress* road = PlaceRoadWidget(slot)) road->SetInfo(true);
}
// Without a widget the end message is sent at once, so a listener waiting for it can still go on.
void LevelEndWidgets::AnimateRoad(Slot& slot) {
  if (RoadToRichesProgress* road = PlaceRoadWidget(slot)) return road->DoAnimation();
  foundation::DispatcherMgr::Emit(RoadToRichesProgress::kAnimationOver);
}
void LevelEndWidgets::ShowRoadFailInfo(Slot& slot) {
  if (RoadToRichesProgress* road = PlaceRoadWidget(slot)) road->SetFailInfo();
}

}  // namespace activities
