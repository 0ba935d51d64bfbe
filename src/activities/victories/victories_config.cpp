/*
 * Groups the table's rows into sorted tracks that hold pointers, not copies, so the table's rows
 * must stay in place as long as this object is used.
 */
#include "activities/victories/victories_config.h"

#include <algorithm>
#include <map>

namespace activities {

VictoriesActivityConfigProcessed::VictoriesActivityConfigProcessed(const VictoriesActivityConfig& table) {
  std::map<int, Group> byGroup;
  for (const VictoriesActivity& row : table.Rows()) byGroup[row.Group].push_back(&row);
  for (auto& [id, rows] : byGroup) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const VictoriesActivity* a, const VictoriesActivity* b) { return a->Condition < b->Condition; });
    // The map yields ids in ascending order, so GetGroup takes a position, not a Group id.
    groups_.push_back(std::move(rows));
  }
}

const VictoriesActivityConfigProcessed::Group* VictoriesActivityConfigProcessed::GetGroup(int index) const {
  if (groups_.empty()) return nullptr;
  const int count = GroupCount();
  // With 3 groups, index 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
  return &groups_[static_cast<std::size_t>(((index % count) + count) % count)];
}

}  // namespace activities
