/*
 * Runs the installers of the play scene's parts and registers the level start dialog's template
 * with the engine::Resources service, which must be reachable by then.
 */
#include "play/install.h"

#include "engine/resources.h"
#include "engine/services.h"
#include "play/flow/install_flow.h"
#include "play/guides/install_guides.h"
#include "play/hud/hud_templates.h"
#include "play/start_dialog/level_start_dialog.h"
#include "play/views/install_views.h"

namespace play {

void Install() {
  InstallFlow();
  InstallViews();
  InstallGuides();
  engine::Service<engine::Resources>().RegisterTemplate(LevelStartDialog::kPath, LevelStartDialog::Build);
  RegisterHudTemplates();
}

}  // namespace play
