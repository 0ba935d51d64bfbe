#pragma once
// The level turntable's configuration.
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct LevelTurntableConst : data::ConstConfig<LevelTurntableConst, "LevelTurntableConst"> {
  CONFIG_FIELDS((int, TurntableFreeTimesOnce), (int, TurntableADTimesOnce),
                (int, TurntableADTimesOneDay),  // negative: no daily cap
                (int, TurntableFixId),          // last row reached in order
                (int, TurntableMaxUseTimes))    // openings before the wheel resets
};

struct LevelTurntable {
  CONFIG_FIELDS((int, Id), (int, LevelCount))
};
class LevelTurntableConfig : public data::TableConfig<LevelTurntable, "LevelTurntable"> {};

struct LevelTurntableReward {
  CONFIG_FIELDS((int, Id), (int, GroupId), (data::IntList, Rewards),  // prop id, count
                (int, FreeWeight), (int, AdWeight), (int, IsFixWeight))
};
class LevelTurntableRewardConfig : public data::TableConfig<LevelTurntableReward, "LevelTurntableReward"> {};

}  // namespace activities
