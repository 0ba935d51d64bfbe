/*
 * Prepares log, input, display, bundles and layers in OnCreated and opens the loading screen in
 * OnStarted, which builds on that setup. OnDestroyed closes the log and gives the console its
 * earlier setting back.
 */
#include "shell/boot/init_manager.h"

#include "data/config/cf_const.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/logging/logs.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/ui/save_failure_notice.h"
#include "shell/ui/scene_mgr.h"

namespace shell {

void InitManager::OnCreated() {
  // Read before the next line changes it, for OnDestroyed to restore.
  consoleWasEnabled_ = engine::Log::ConsoleEnabled();
  engine::Log::SetConsoleEnabled(false);
  Owner().GetInput().SetMultiTouch(true);
  Owner().GetBackend().KeepScreenOn(true);
  Owner().GetBackend().SetTargetFrameRate(60);
  // The log file comes first, so that it gets any complaint about the version file.
  foundation::Logs::Init();
  OpenBundles();
  LayerManager::Instance().AddLayerLoader(SceneMgr::LayerLoader);
  SaveFailureNotice::Instance();
  foundation::DispatcherMgr::OnG("UpdateVersionData", this, &InitManager::UpdateVersionData);
}

void InitManager::OnStarted() {
  SceneMgr::SetBasicValues(LayerManager::Instance().Object());
  SceneMgr::LoadScene(sLoadScene_, LayerEnum::Load);
}

void InitManager::OnDestroyed() {
  foundation::Logs::Destroy();
  engine::Log::SetConsoleEnabled(consoleWasEnabled_);
}

void InitManager::UpdateVersionData(const std::string& file) {
  // The event names a file: either of these two paths initializes the constants again, and other
  // files are ignored.
  if (file == "Json/cf_const" || file == "Json2/cf_const") data::cf_const::Init();
}

}  // namespace shell
