#pragma once
// The animated chests of the rewards dialog. Each plays "close-idle", "idle" and "open".
#include <string>

#include "economy/rewards/reward.h"

namespace economy {

// The template of that look's chest.
std::string ChestPath(RewardType type);
void RegisterChestTemplates();

}  // namespace economy
