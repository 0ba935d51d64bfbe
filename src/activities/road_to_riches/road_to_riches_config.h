#pragma once
// The road to riches' switch, road length and reward rows.
#include "data/config/cells.h"
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct RoadToRichesConst : data::ConstConfig<RoadToRichesConst, "RoadToRichesConst"> {
  CONFIG_FIELDS((bool, IsRoadToRichesOpen), (int, MaxLevel),
                (int, RewardInterval))  // steps between rewards, at least 1
};

// `RewardStage` is step / RewardInterval; -1 rows stand in for a stage without its own.
struct RoadToRichesReward {
  CONFIG_FIELDS((int, Id), (int, RewardStage), (data::IntMap, Reward))
};

class RoadToRichesRewardConfig : public data::TableConfig<RoadToRichesReward, "RoadToRichesReward"> {};

}  // namespace activities
