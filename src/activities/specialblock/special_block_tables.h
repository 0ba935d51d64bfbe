#pragma once
// The special reward block's configuration.
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct SpecialRewardConst : data::ConstConfig<SpecialRewardConst, "SpecialRewardConst"> {
  CONFIG_FIELDS((int, AssimilationBlockId),           // goods id of the special block
                (int, AssimilationBlockSwitch),       // above 0: on
                (int, AssimilationBlockUnlockLevel),  // first level with special blocks
                (int, AvailableDailyLimit), (int, LevelCreateLimit), (int, CoexistingLimit),
                (int, CreateCD),          // seconds of play between two
                (int, CollectTimes),      // ordinary merges between two
                (int, FixedRewardStage))  // the day's first rewards that follow the fixed rows
};

struct SpecialBlockReward {
  CONFIG_FIELDS((int, Id), (data::IntMap, Rewards))
};
class SpecialBlockRewardConfig : public data::TableConfig<SpecialBlockReward, "SpecialBlockReward"> {};

}  // namespace activities
