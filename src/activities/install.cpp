#include "activities/install.h"

#include <memory>

#include "activities/activities.h"
#include "activities/goldblock/install_gold_blocks.h"
#include "activities/specialblock/install_special_block.h"
#include "activities/turntable/install_turntable.h"
#include "activities/level_end_widgets.h"
#include "engine/services.h"

namespace activities {

void Install() {
  engine::Provide<play::ActivitiesPort>(std::make_unique<Activities>());
  engine::Provide<screens::LevelEndWidgetsPort>(std::make_unique<LevelEndWidgets>());
  InstallGoldBlocks();
  InstallSpecialBlock();
  InstallTurntable();
}

}  // namespace activities
