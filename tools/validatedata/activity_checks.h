#pragma once
#include <string>
#include <vector>

#include "activities/endless_treasure/endless_treasure_config.h"
#include "activities/road_to_riches/road_to_riches_config.h"
#include "activities/victories/victories_config.h"

namespace validatedata {

// The victories groups fit the dialog's chest items and rise; the road has a reward for every stage it reaches;
// each treasure group's steps run from 1 without gaps and it has a loop row.
std::vector<std::string> CheckActivities(const activities::VictoriesActivityConfig& victories,
                                         const activities::RoadToRichesConst& road,
                                         const activities::RoadToRichesRewardConfig& roadRewards,
                                         const activities::EndlessTreasureInfoConfig& treasure);
// The same for the packed tables, loaded again with their classes.
std::vector<std::string> CheckShippedActivities();

}  // namespace validatedata
