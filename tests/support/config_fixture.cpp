/*
 * Drives the configuration load to its end by stepping the current engine with zero time.
 */
#include "support/config_fixture.h"

#include "data/config/data_cfg.h"
#include "data/install.h"
#include "engine/engine.h"
#include "shell/assets/asset_bundle_manager.h"

namespace testing_support {

void OpenShippedBundles() { shell::OpenBundles(); }

void LoadShippedConfig() {
  OpenShippedBundles();
  data::Install();
  engine::Engine& engine = engine::Engine::Current();
  const engine::RoutineHandle load = engine.StartRoutine(data::ConfigManager::Instance().LoadConfigs());
  while (load.Running()) engine.Step(0);
  // Comes after the loop, when the load routine has ended.
  data::DataCfg::Init();
}

}  // namespace testing_support
