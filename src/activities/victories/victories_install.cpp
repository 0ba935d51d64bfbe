/*
 * Attaches the event's tables, registers its templates and hooks its entrance and two pop-up steps
 * into the home screen. The entrance slot and the dialog step share one handle, filled when the
 * slot is built, so closing a dialog opened by the home refreshes that same entrance.
 */
#include "activities/victories/victories_install.h"

#include <memory>

#include "activities/victories/victories_screens.h"
#include "data/config/config_manager.h"
#include "engine/scene_object.h"
#include "screens/ports/home_entrances.h"

namespace activities {

void InstallVictories() {
  using screens::HomePopupHooks;
  using screens::HomePopupStep;
  data::ConfigManager::Attach<VictoriesActivityConst, VictoriesActivityConfig>();
  RegisterVictoriesTemplates();
  auto entrance = std::make_shared<engine::Handle<VictoriesActivityEntrance>>();
  screens::HomeEntrances::Register(
      screens::HomeSlot::Victories,
      {.build = [entrance](engine::SceneObject& slot) { *entrance = BuildVictoriesEntrance(slot); },
       .refresh = [entrance](screens::HomeVisit& visit) {
         // Until the slot is built the status alone answers whether the entrance should show.
         if (*entrance) return (*entrance)->Init(&visit);
         return VictoriesActivityMgr::Instance().CurrentStatus() != VictoriesActivityState::NoStart;
       }});
  // Passes no visit, so the entrance keeps the one from its last home refresh.
  const auto reInit = [entrance] {
    if (*entrance) (*entrance)->Init();
  };
  HomePopupHooks::Set(HomePopupStep::VictoriesStartNotice,
                      [](screens::HomeVisit&) { VictoriesActivityEntrance::EnterActivityStartNoticeDialog(); });
  HomePopupHooks::Set(HomePopupStep::VictoriesDialog,
                      [reInit](screens::HomeVisit&) { VictoriesActivityEntrance::EnterActivityDialog(reInit); });
}

}  // namespace activities
