#pragma once
#include <string>

#include "data/config/table_config.h"

namespace economy {

// A star chest: opened once the player holds `CompletedNum` stars.
struct ModelChest {
  CONFIG_FIELDS((int, Id), (int, CompletedNum), (std::string, RewardItems), (int, CardBoxId), (int, CardRandom))
};

class ModelChestConfig : public data::TableConfig<ModelChest, "ModelChest"> {};

}  // namespace economy
