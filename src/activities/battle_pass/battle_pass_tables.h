#pragma once
// The battle pass's issue schedule and its reward tiers.
#include <cstdint>
#include <string_view>

#include "data/config/cells.h"
#include "data/config/table_config.h"

namespace activities {

namespace ShortBattlePassOpenInfo {

// "default", or a "yyyyMMdd" date whose 00:00 counts as UTC.
struct StartInfo {
  int64_t OpenTime = 0;  // UTC seconds of the date's midnight
  bool IsDefault = false;

  // Anything else is refused, so the table leaves the row out and logs it.
  static bool Parse(std::string_view text, StartInfo& out);
};

inline bool ParseCell(std::string_view text, StartInfo& out) { return StartInfo::Parse(text, out); }

}  // namespace ShortBattlePassOpenInfo

struct ShortBattlePass {
  CONFIG_FIELDS((int, Id), (ShortBattlePassOpenInfo::StartInfo, StarTime),
                (int, KeepDuration),  // days from the moment the issue is detected
                (int, CoolDown),      // days of pause after the day the issue ends
                (int, RewardsId))     // the `Set` of the reward rows
};
class ShortBattlePassConfig : public data::TableConfig<ShortBattlePass, "ShortBattlePass"> {};

// A pool's rows by ascending `Level`: the tiers, then the ultimate reward (only its `CostReward`).
struct ShortBattlePassReward {
  CONFIG_FIELDS((int, Id), (int, Level), (int, Set),
                (int, Condition),  // keys from the previous tier's unlock
                (data::IntMap, FreeReward), (std::string, FreeBox), (data::IntMap, CostReward),
                (std::string, CostBox))
};
class ShortBattlePassRewardConfig : public data::TableConfig<ShortBattlePassReward, "ShortBattlePassReward"> {};

}  // namespace activities
