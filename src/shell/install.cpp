/*
 * Registers pictures and templates ahead of the boot scenes, then provides the account sync
 * screens as the service behind data::AccountSyncPort.
 */
#include "shell/install.h"

#include "engine/services.h"
#include "shell/boot/boot_scenes.h"
#include "shell/kit/sprites.h"
#include "shell/ui/account_sync_screens.h"
#include "shell/ui/common_templates.h"

namespace shell {

void Install() {
  kit::RegisterSprites();
  RegisterCommonTemplates();
  InstallBootScenes();
  engine::Provide<data::AccountSyncPort>(std::make_unique<AccountSyncScreens>());
}

}  // namespace shell
