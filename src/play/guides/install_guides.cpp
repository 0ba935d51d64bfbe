/*
 * Ties the hand's path to the function that builds it. It must run before a GamePlayTutorial is
 * created, since that instantiates the path at once.
 */
#include "play/guides/install_guides.h"

#include "data/config/config_manager.h"
#include "engine/resources.h"
#include "play/guides/game_play_tutorial.h"
#include "play/guides/guide_consts.h"
#include "play/guides/tutorial_hand.h"

namespace play {

void InstallGuides() {
  data::ConfigManager::Attach<GuideConst, PropGuidConst>();
  engine::Service<engine::Resources>().RegisterTemplate(GamePlayTutorial::kHandPath, BuildTutorialHand);
}

}  // namespace play
