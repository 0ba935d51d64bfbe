#pragma once
// Where the cells of the rewards dialog come to rest.
#include <vector>

namespace economy {

inline constexpr int kMaxShownRewards = 8;

struct RewardSlot {
  int row;  // 0: the only row; 1 and 2: the upper and the lower of two
  float x;
};

// One slot per reward, in order, for the first eight rewards.
std::vector<RewardSlot> RewardSlots(int count);

}  // namespace economy
