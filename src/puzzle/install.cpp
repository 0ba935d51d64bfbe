/*
 * Connects the puzzle to the configuration system: it attaches the tables and constants, hooks the
 * managers' set-up into the stages of data initialisation, and creates the random source of the
 * model.
 */
#include "puzzle/install.h"

#include "data/config/config_manager.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/building/shelf_layout.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_const.h"
#include "puzzle/model_random.h"
#include "puzzle/product_unlock_manager.h"
#include "puzzle/tables/level_data_const.h"
#include "puzzle/tables/level_view_const.h"

namespace puzzle {

void Install() {
  using data::ConfigManager;
  using data::DataInit;
  // The types that puzzle code reads through GetConfigOrEmpty, such as DifficultyLevelConfig and
  // LevelViewConst, are named here, so a new one belongs in this list too.
  ConfigManager::Attach<ProductDataConfig, ProductSetConfig, ProductUnlockConfig, LevelDataConfig, LevelFixedConfig,
                        LevelLoopStageConfig, LevelStageConfig, LevelSceneDataConfig, LevelDataConst, LevelViewConst,
                        DifficultyLevelConfig, DifficultyConst, HardDifficultyConst>();
  // The manager is fetched inside the callback, so registering alone does not create it.
  ConfigManager::OnDataInit(DataInit::DynamicDifficultyManager,
                            [] { DynamicDifficultyManager::Instance().InitData(); });
  ConfigManager::OnDataInit(DataInit::GameManager, [] { LevelSelector::Instance().RefreshLevelLoops(); });
  ConfigManager::OnDataInit(DataInit::ProductUnlockManager, [] { ProductUnlockManager::Instance().InitData(); });
  ShelfLayout::RegisterLoaders();
  ModelRandom::Instance();  // takes its seed before any view can reseed the shared source
}

}  // namespace puzzle
