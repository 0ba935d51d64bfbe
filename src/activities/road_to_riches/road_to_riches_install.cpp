/*
 * Connects the road to riches to config loading, data initialisation, templates and the home
 * screen. The build callback stores the entrance in a shared handle that the refresh callback
 * reads later.
 */
#include "activities/road_to_riches/road_to_riches_install.h"

#include <memory>

#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/road_to_riches/road_to_riches_screens.h"
#include "data/config/config_manager.h"
#include "engine/scene_object.h"
#include "screens/ports/home_entrances.h"

namespace activities {

void InstallRoadToRiches() {
  using data::ConfigManager;
  ConfigManager::Attach<RoadToRichesConst, RoadToRichesRewardConfig>();
  ConfigManager::OnDataInit(data::DataInit::RoadToRichesManager, [] { RoadToRichesManager::Instance().InitData(); });
  RegisterRoadToRichesTemplates();
  auto entrance = std::make_shared<engine::Handle<RoadToRichesEntrance>>();
  screens::HomeEntrances::Register(
      screens::HomeSlot::RoadToRiches,
      {.build = [entrance](engine::SceneObject& slot) { *entrance = BuildRoadEntrance(slot); },
       .refresh = [entrance](screens::HomeVisit&) {
         // Init also redraws the badge and countdown; without an entrance the manager alone
         // answers whether the road is open.
         return *entrance ? (*entrance)->Init() : RoadToRichesManager::Instance().IsActivityOpen(true);
       }});
}

}  // namespace activities
