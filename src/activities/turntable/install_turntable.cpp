/*
 * Hooks the level turntable into the program: its config tables, its manager's data setup, its
 * templates and its home entrance.
 */
#include "activities/turntable/install_turntable.h"

#include "activities/turntable/level_turntable_in_main.h"
#include "activities/turntable/turntable_manager.h"
#include "activities/turntable/turntable_templates.h"
#include "data/config/config_manager.h"
#include "screens/ports/home_entrances.h"

namespace activities {

void InstallTurntable() {
  data::ConfigManager::Attach<LevelTurntableConst, LevelTurntableConfig, LevelTurntableRewardConfig>();
  // InitData is handed over as a callback for the manager's own data stage rather than called
  // here.
  data::ConfigManager::OnDataInit(data::DataInit::TurntableManager, [] { TurntableManager::Instance().InitData(); });
  RegisterTurntableTemplates();
  screens::HomeEntrances::Register(screens::HomeSlot::LevelTurntable,
                                   {.build = LevelTurntableInMain::Build, .refresh = [](screens::HomeVisit&) {
                                      // The entrance depends on there being a current turntable; a
                                      // null one means it has nothing to offer.
                                      return TurntableManager::Instance().GetCurrentLevelTurntable() != nullptr;
                                    }});
}

}  // namespace activities
