#include "activities/turntable/install_turntable.h"

#include "activities/turntable/turntable_manager.h"
#include "activities/turntable/turntable_templates.h"
#include "data/config/config_manager.h"

namespace activities {

void InstallTurntable() {
  data::ConfigManager::Attach<LevelTurntableConst, LevelTurntableConfig, LevelTurntableRewardConfig>();
  data::ConfigManager::OnDataInit(data::DataInit::TurntableManager, [] { TurntableManager::Instance().InitData(); });
  RegisterTurntableTemplates();
}

}  // namespace activities
