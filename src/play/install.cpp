#include "play/install.h"

#include "play/flow/install_flow.h"
#include "play/hud/hud_templates.h"
#include "play/views/install_views.h"

namespace play {

void Install() {
  InstallFlow();
  InstallViews();
  RegisterHudTemplates();
}

}  // namespace play
