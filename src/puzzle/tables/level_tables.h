#pragma once
// The tables that describe levels and their stages.
#include "data/config/table_config.h"

namespace puzzle {

// One stage. Its goods are counted in groups of three.
struct LevelData {
  CONFIG_FIELDS((int, Id), (int, SceneId), (data::IntList, TypeLabels), (int, Time), (data::IntMap, Products),
                (data::IntMap, ProductSets), (int, TotalProductCount), (data::IntList, DynamicProducts),
                (data::IntList, DynamicProductSets), (data::IntList, SupplementProductSets),
                (int, GoldProductGroupCount), (float, GoldProductGrowthChance), (int, SinglePushMaxRoundCount),
                (data::IntList, RoundsEmptyPlaceCount), (int, LockedShelfCount), (int, QuestionMarkBlockCount))
};
class LevelDataConfig : public data::TableConfig<LevelData, "LevelData"> {};

// A hand-made level; the key is the level number.
struct LevelFixed {
  CONFIG_FIELDS((int, Id), (data::IntList, LevelIds), (data::IntList, GoldProductStage), (int, IsDifficult),
                (int, IsOutLockedShelf), (int, IsSample), (int, IsOutQuestionMarkBlock), (int, HardLevelValue))
};
class LevelFixedConfig : public data::TableConfig<LevelFixed, "LevelFixed"> {};

// One step of a repeating loop of generated levels.
struct LevelLoopStage {
  CONFIG_FIELDS((int, Id), (int, LoopOrder), (data::IntList, LevelSets), (int, LevelThreshold),
                (int, DifficultCorrected), (int, GoldProductExist), (int, DifficultyCorrection), (int, IsDifficult),
                (int, IsOutLockedShelf), (int, IsSample), (int, IsOutQuestionMarkBlock), (int, IsHardLevel),
                (int, HardLevelValue))
};
class LevelLoopStageConfig : public data::TableConfig<LevelLoopStage, "LevelLoopStage"> {};

// A candidate stage sequence for generated levels.
struct LevelStage {
  CONFIG_FIELDS((int, Id), (data::IntList, TypeLabels), (data::IntList, LevelIds), (data::IntList, GoldProductStage))
};
class LevelStageConfig : public data::TableConfig<LevelStage, "LevelStage"> {};

struct LevelSceneData {
  CONFIG_FIELDS((int, Id), (data::AssetCell, ShelfRes), (data::AssetCell, RoomRes))
};
class LevelSceneDataConfig : public data::TableConfig<LevelSceneData, "LevelSceneData"> {};

// Progress towards a goal counted in levels.
struct LevelProgress {
  int currentCount = 0;
  int maxCount = 0;
};

struct LvTime {
  int timeOutFailedCount = 0;
  float eachGroupTime = 0;
};

}  // namespace puzzle
