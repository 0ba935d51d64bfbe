// The victories event's answers to the play scene and the victory screen.
#include "activities/activities.h"
#include "activities/level_end_widgets.h"
#include "activities/victories/victories_screens.h"

namespace activities {

void Activities::SetVictoriesData(bool isWin) { VictoriesActivityMgr::Instance().SetData(isWin); }
bool Activities::IsVictoriesRunning() { return VictoriesActivityMgr::Instance().JudgeActivityStarting(); }
std::string Activities::VictoriesRewardBoxName() { return VictoriesActivityMgr::Instance().RewardBoxName(); }
int Activities::JudgeVictoriesAutoEject() { return VictoriesActivityMgr::Instance().JudgeAutoEject(); }

// False both when no banner could be placed, in which case `go` is dropped, and when the banner
// hides itself, so one result tells the caller whether anything is on screen.
bool LevelEndWidgets::ShowVictoriesBanner(Slot& slot, std::function<void(bool)> go) {
  VictoriesActivityBanner* banner = PlaceVictoriesBanner(slot);
  if (!banner) return false;
  // Set before Show, so the handler is in place once the button can be seen.
  banner->onGo = std::move(go);
  return banner->Show();
}

}  // namespace activities
