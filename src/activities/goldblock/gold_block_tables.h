#pragma once
// The gold-block activity's configuration.
#include <string>

#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct GoldBlockConst : data::ConstConfig<GoldBlockConst, "GoldBlockConst"> {
  CONFIG_FIELDS((int, GoldProductHitPoint),            // hit points of a product that turns gold
                (std::string, GoldProductRandomGroup),  // count:chance|count:chance, for stages without a count
                (int, InitMeanwhileMaxCount),           // gold released while a stage fills
                (int, MaxFixedLevel))                   // last row reached in table order
};

struct GoldBlockActivityLevel {
  CONFIG_FIELDS((int, Id), (int, GoldBlockCount),  // blocks that complete the row
                (data::IntMap, Reward))
};
class GoldBlockActivityLevelConfig : public data::TableConfig<GoldBlockActivityLevel, "GoldBlockActivityLevel"> {};

struct GoldBockRankReward {
  CONFIG_FIELDS((int, Id), (data::IntMap, Rewards))
};
class GoldBockRankRewardConfig : public data::TableConfig<GoldBockRankReward, "GoldBockRankReward"> {};

}  // namespace activities
