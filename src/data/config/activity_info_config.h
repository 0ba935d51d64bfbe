#pragma once
// The schedule rows of the activities that repeat on a fixed cycle.
#include "data/config/table_config.h"

namespace data {

struct ActivityInfo {
  static constexpr int kGoldBlocks = 1, kStarLeague = 2, kRoadToRiches = 3, kEndlessTreasure = 4;

  CONFIG_FIELDS((int, Id), (int, Toggle),  // 1 is on; read for the gold blocks and the star league only
                (std::string, Name), (int, UnlockLevel), (std::string, StartTime),  // yyyyMMddHHmmss, local time
                (int, CoolTime),       // seconds of pause after the open part
                (int, ContinuedTime),  // seconds of the open part
                (std::string, NameText))
};

class ActivityInfoConfig : public TableConfig<ActivityInfo, "ActivityInfo"> {};

}  // namespace data
