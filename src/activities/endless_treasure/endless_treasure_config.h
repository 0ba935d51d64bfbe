#pragma once
// The endless treasure's switch and its chains of steps.
#include "data/config/cells.h"
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct EndlessTreasureConst : data::ConstConfig<EndlessTreasureConst, "EndlessTreasureConst"> {
  CONFIG_FIELDS((int, EndlessTreasureIsUnlock))  // 1 turns it on
};

// A step of a group's chain; loop rows also serve after the last step. A StoreId below 0 is a free step.
struct EndlessTreasureInfo {
  CONFIG_FIELDS((int, Id), (int, StepId), (int, GroupId), (int, IsLoopReward), (int, StoreId),
                (data::IntMap, Rewards), (int, IsBox))
};

class EndlessTreasureInfoConfig : public data::TableConfig<EndlessTreasureInfo, "EndlessTreasureInfo"> {};

}  // namespace activities
