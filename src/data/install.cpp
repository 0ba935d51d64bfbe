/*
 * Installs the sync part first, then attaches three configuration classes to the ConfigManager.
 */
#include "data/install.h"

#include "data/config/activity_info_config.h"
#include "data/config/ads_const.h"
#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/sync/install_sync.h"

namespace data {

void Install() {
  InstallSync();
  ConfigManager::Attach<ActivityInfoConfig, AdsConst, CommonConst>();
}

}  // namespace data
