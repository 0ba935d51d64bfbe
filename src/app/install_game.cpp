/*
 * Opens the asset bundles, then has the layers register themselves in a fixed order; main calls
 * this after constructing the engine and before loading the first scene.
 */
#include "app/install_game.h"

#include "activities/install.h"
#ifdef TROVIX_DEV_TOOLS
#include "console/install.h"
#endif
#include "data/install.h"
#include "economy/install.h"
#include "online/install.h"
#include "platform/install.h"
#include "play/install.h"
#include "puzzle/install.h"
#include "screens/install.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/install.h"
#include "store/install.h"

namespace app {

void InstallGame() {
  shell::OpenBundles();
  data::Install();
  puzzle::Install();
  shell::Install();
  play::Install();
  economy::Install();
  screens::Install();
  store::Install();
  activities::Install();
  online::Install();
  platform::Install();
#ifdef TROVIX_DEV_TOOLS
  // Comes last, and just in builds that define TROVIX_DEV_TOOLS.
  console::Install();
#endif
}

}  // namespace app
