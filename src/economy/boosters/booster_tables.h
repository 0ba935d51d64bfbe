#pragma once
// The constants and tables of the pre-level boosters and of the win-streak track.
#include <string>
#include <utility>
#include <vector>

#include "data/config/const_config.h"
#include "data/config/table_config.h"
#include "data/prop_id.h"

namespace economy {

struct BoosterConst : data::ConstConfig<BoosterConst, "BoosterConst"> {
  CONFIG_FIELDS((int, AddSeconds), (int, BoostIsOpen), (int, BoostShowLevel), (int, ExtraTimeUnlockLevel),
                (int, ShoppingCarCapacity), (int, ShoppingCarUnlockLevel), (int, StarAddMultiple),
                (int, StarDoubleUnlockLevel))
};

// `VictoryBoostDiffReduceNum`: the failure period, then the victory-point reduction.
struct VictoryBoosterConst : data::ConstConfig<VictoryBoosterConst, "VictoryBoosterConst"> {
  CONFIG_FIELDS((int, AddSeconds), (int, IsOpen), (int, ShoppingCarCapacity), (int, StarAddMultiple), (int, UnlockLv),
                (data::IntList, VictoryBoostDiffReduceNum))
};

// One step of the track; `Rewards` is "prop:count|prop:count".
struct VictoryBoosterReward {
  CONFIG_FIELDS((int, Id), (std::string, Rewards))
};

class VictoryBoosterRewardConfig : public data::TableConfig<VictoryBoosterReward, "VictoryBoosterReward"> {};

struct VictoryBoosterDifficultChange {
  CONFIG_FIELDS((int, Id), (int, GoldCommodityCount), (int, DifficultChangeValue), (int, TimeChangeValue),
                (float, FailWeightValue))
};

class VictoryBoosterDifficultChangeConfig
    : public data::TableConfig<VictoryBoosterDifficultChange, "VictoryBoosterDifficultChange"> {};

using BoosterPairs = std::vector<std::pair<data::PropID, int>>;

// The pairs of a `Rewards` text; a part that is not two numbers is skipped and logged.
BoosterPairs ParseBoosterPairs(const std::string& text, int rowId);

}  // namespace economy
