#include "app/install_game.h"

#include "data/install.h"
#include "shell/assets/asset_bundle_manager.h"

namespace app {

void InstallGame() {
  shell::OpenBundles();
  data::Install();
}

}  // namespace app
