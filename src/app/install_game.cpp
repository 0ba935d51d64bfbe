#include "app/install_game.h"

#include "data/install.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/install.h"

namespace app {

void InstallGame() {
  shell::OpenBundles();
  data::Install();
  shell::Install();
}

}  // namespace app
