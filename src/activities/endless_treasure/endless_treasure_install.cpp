/*
 * Hooks the endless treasure into the program: config tables, data initialisation, templates, home
 * entrance and home pop-up step. Nothing is opened here; the registered callbacks do the work
 * later.
 */
#include "activities/endless_treasure/endless_treasure_install.h"

#include <memory>

#include "activities/endless_treasure/endless_treasure_manager.h"
#include "activities/endless_treasure/endless_treasure_screens.h"
#include "data/config/config_manager.h"
#include "engine/scene_object.h"
#include "screens/ports/home_entrances.h"

namespace activities {

void InstallEndlessTreasure() {
  using data::ConfigManager;
  ConfigManager::Attach<EndlessTreasureConst, EndlessTreasureInfoConfig>();
  ConfigManager::OnDataInit(data::DataInit::EndlessTreasureManager,
                            [] { EndlessTreasureManager::Instance().InitData(); });
  RegisterEndlessTreasureTemplates();
  // Build and refresh share this handle, so refresh reaches whatever entrance was built last.
  // While the handle is empty, refresh answers from the manager alone, without a countdown to set.
  auto entrance = std::make_shared<engine::Handle<EndlessTreasureEntrance>>();
  screens::HomeEntrances::Register(
      screens::HomeSlot::EndlessTreasure,
      {.build = [entrance](engine::SceneObject& slot) { *entrance = BuildTreasureEntrance(slot); },
       .refresh = [entrance](screens::HomeVisit&) {
         return *entrance ? (*entrance)->Init() : EndlessTreasureManager::Instance().IsActivityOpen();
       }});
  screens::HomePopupHooks::Set(screens::HomePopupStep::EndlessTreasure,
                               [](screens::HomeVisit&) { EndlessTreasureEntrance::AutoEjectGuide(); });
}

}  // namespace activities
