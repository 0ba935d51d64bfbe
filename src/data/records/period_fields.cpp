// The fields of the player records that tell which period the claims and counts beside them belong to.
#include "data/records/ad_reward_box.h"
#include "data/records/ads_data.h"
#include "data/records/battle_pass.h"
#include "data/records/gold_block.h"
#include "data/records/road_to_riches.h"
#include "data/records/star_activity.h"
#include "data/records/turntable.h"
#include "data/records/user.h"
#include "data/records/victories_activity.h"

namespace data {

using Names = std::span<const std::string_view>;

// The name must equal the field name in the record's list, since a string that no longer matches
// after a rename still compiles. The array is static because the returned span only points at it
// and a local array would be gone on return.
Names GoldBlock::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"lastTimeOpenIssues"};
  return kFields;
}

// Only the issue number identifies the period; the start and end timestamps are left out.
Names RoadToRiches::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"issue"};
  return kFields;
}

Names VictoriesActivity::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"startTime"};
  return kFields;
}

// This field starts at -1, not 0.
Names StarActivity::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"currentIssues"};
  return kFields;
}

Names Turntable::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"dailyInitTime", "lastOpenTurntableLevel"};
  return kFields;
}

Names AdRewardBox::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"timeStamp"};
  return kFields;
}

Names AdsData::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"adFreeGoldUtcDay"};
  return kFields;
}

// Of the record's two login times, this is the one in UTC seconds, not difficultyLoginTimestamp.
Names User::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"loginTimestamp"};
  return kFields;
}

Names BattlePass::PeriodFields() const {
  static constexpr std::string_view kFields[] = {"openTime", "shortIssue", "rewardsPool"};
  return kFields;
}

}  // namespace data
