#pragma once

namespace economy {

// The rewards dialog, its chests and the rewards tip.
void RegisterRewardTemplates();

}  // namespace economy
