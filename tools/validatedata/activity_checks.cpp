/*
 * Looks for faults in the activity tables and collects them as texts instead of stopping at the
 * first, so an empty list means that none was found. CheckActivities works on whatever tables it
 * is given, and CheckShippedActivities has it called with the loaded ones.
 */
#include "validatedata/activity_checks.h"

#include <map>
#include <set>

#include "foundation/text/format.h"
#include "validatedata/report.h"

namespace validatedata {

std::vector<std::string> CheckActivities(const activities::VictoriesActivityConfig& victories,
                                         const activities::RoadToRichesConst& road,
                                         const activities::RoadToRichesRewardConfig& roadRewards,
                                         const activities::EndlessTreasureInfoConfig& treasure) {
  std::vector<std::string> faults;
  using foundation::Format;

  std::map<int, std::vector<const activities::VictoriesActivity*>> groups;
  // Rows keep their table order within a group, and the rise of Condition is judged in that order.
  for (const auto& row : victories.Rows()) groups[row.Group].push_back(&row);
  if (groups.empty()) faults.emplace_back("VictoriesActivity: no chest group");
  for (const auto& [group, rows] : groups) {
    if (rows.size() > std::size_t{activities::kVictoriesChestItems})
      faults.push_back(Format("VictoriesActivity group {0}: {1} chests, the dialog shows {2}", group, rows.size(),
                              activities::kVictoriesChestItems));
    // Equal neighbours are a fault too: 3, 5, 5 is reported at the third row.
    for (std::size_t i = 1; i < rows.size(); ++i)
      if (rows[i]->Condition <= rows[i - 1]->Condition)
        faults.push_back(Format("VictoriesActivity {0}: Condition does not rise within group {1}", rows[i]->Id, group));
  }

  // This also keeps the division below from dividing by zero.
  if (road.RewardInterval < 1) {
    faults.emplace_back("RoadToRichesConst: RewardInterval below 1");
  } else {
    std::set<int> stages;
    for (const auto& row : roadRewards.Rows()) stages.insert(row.RewardStage);
    // The division rounds down: with an interval of 10, a MaxLevel of 49 needs stages 1 to 5, and
    // 48 only 1 to 4. A row with stage -1 stands in for any stage that is lacking.
    for (int stage = 1; stage <= (road.MaxLevel + 1) / road.RewardInterval; ++stage)
      if (!stages.contains(stage) && !stages.contains(-1))
        faults.push_back(Format("RoadToRichesReward: stage {0} has no rows and there are no -1 rows", stage));
  }

  std::map<int, std::set<int>> steps;
  std::map<int, int> loops;
  for (const auto& row : treasure.Rows()) {
    if (!steps[row.GroupId].insert(row.StepId).second)
      faults.push_back(Format("EndlessTreasureInfo {0}: StepId {1} repeats in group {2}", row.Id, row.StepId, row.GroupId));
    if (row.IsLoopReward == 1) ++loops[row.GroupId];
  }
  if (steps.empty()) faults.emplace_back("EndlessTreasureInfo: no group");
  for (const auto& [group, ids] : steps) {
    int expected = 1;
    // The set is sorted, so the order of the rows does not matter. Steps 1, 2, 4 fail at 4, where
    // 3 was expected, and the break leaves one report per group.
    for (const int step : ids)
      if (step != expected++) {
        faults.push_back(Format("EndlessTreasureInfo group {0}: steps do not run from 1 without gaps", group));
        break;
      }
    // A group without loop rows has no entry yet, and the lookup makes one that counts 0.
    if (loops[group] == 0) faults.push_back(Format("EndlessTreasureInfo group {0}: no loop row", group));
  }
  return faults;
}

std::vector<std::string> CheckShippedActivities() {
  return CheckLoaded<activities::VictoriesActivityConfig, activities::RoadToRichesConst,
                     activities::RoadToRichesRewardConfig, activities::EndlessTreasureInfoConfig>(CheckActivities);
}

}  // namespace validatedata
