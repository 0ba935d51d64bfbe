#pragma once
// The victories event's schedule and its chest tracks.
#include <vector>

#include "data/config/cells.h"
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace activities {

struct VictoriesActivityConst : data::ConstConfig<VictoriesActivityConst, "VictoriesActivityConst"> {
  CONFIG_FIELDS((int, Duration),           // hours of one event
                (data::IntList, OpenDayOfWeeks),  // 0 is Sunday
                (int, StartTimeOfDay),     // local hour
                (int, UnlockLevel))
};

// A chest: `Condition` is the best run that unlocks it.
struct VictoriesActivity {
  CONFIG_FIELDS((int, Id), (int, Group), (int, Condition), (data::IntMap, Reward))
};

class VictoriesActivityConfig : public data::TableConfig<VictoriesActivity, "VictoriesActivity"> {};

// The chest items of the dialog: as many as the largest group.
inline constexpr int kVictoriesChestItems = 5;

// The rows as tracks: by ascending Group, each by ascending Condition.
class VictoriesActivityConfigProcessed {
 public:
  using Group = std::vector<const VictoriesActivity*>;

  explicit VictoriesActivityConfigProcessed(const VictoriesActivityConfig& table);
  int GroupCount() const { return static_cast<int>(groups_.size()); }
  // Wraps the index round; null without groups.
  const Group* GetGroup(int index) const;

 private:
  std::vector<Group> groups_;
};

}  // namespace activities
