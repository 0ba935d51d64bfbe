#pragma once
#include "data/config/table_config.h"

namespace play {

// An offer of the failure dialog, for a level that has had `SeviveTimes` gold revives.
struct Revive {
  CONFIG_FIELDS((int, Id), (int, SeviveTimes), (int, GoldCost), (float, AddTimes))
};

class ReviveConfig : public data::TableConfig<Revive, "Revive"> {};

}  // namespace play
