/*
 * Looks up the unlock level of a prop in the level config.
 */
#include "play/props/prop_unlock.h"

#include "data/config/config_manager.h"
#include "puzzle/tables/level_data_const.h"

namespace play {

int PropUnlockLevel(data::PropID id) {
  const auto& levels = data::ConfigManager::GetConfigOrEmpty<puzzle::LevelDataConst>();
  switch (id) {
    case data::PropID::Hint:
      return levels.HintUnlockLevel;
    case data::PropID::Freeze:
      return levels.FreezeUnlockLevel;
    case data::PropID::Magic:
      return levels.MagicUnlockLevel;
    case data::PropID::Refresh:
      return levels.RefreshUnlockLevel;
    // With 0, a test such as UIPropsItem's "current level >= unlock level" passes from the first
    // level on.
    default:
      return 0;
  }
}

}  // namespace play
