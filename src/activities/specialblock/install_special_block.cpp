/*
 * Connects the special block to the program: its configuration tables, a callback that prepares
 * the manager when data is initialised, the port the puzzle calls, and the dialog template.
 */
#include "activities/specialblock/install_special_block.h"

#include <memory>

#include "activities/specialblock/special_block_ports.h"
#include "activities/specialblock/special_block_reward_dialog.h"
#include "activities/specialblock/special_block_reward_manager.h"
#include "activities/specialblock/special_block_templates.h"
#include "data/config/config_manager.h"
#include "engine/services.h"

namespace activities {

void InstallSpecialBlock() {
  data::ConfigManager::Attach<SpecialRewardConst, SpecialBlockRewardConfig>();
  data::ConfigManager::OnDataInit(data::DataInit::SpecialBlockRewardManager, [] {
    SpecialBlockRewardManager& manager = SpecialBlockRewardManager::Instance();
    // Set on each initialisation, so the manager opens the dialog through a function object and
    // needs no include of the dialog itself.
    manager.openDialog = &SpecialBlockRewardDialog::Create;
    manager.InitData();
  });
  engine::Provide<puzzle::SpecialBlockPort>(std::make_unique<SpecialBlocks>());
  RegisterSpecialBlockTemplates();
}

}  // namespace activities
