/*
 * Spreads the cells evenly around the middle of one row or two; a count of zero or less gives no
 * slots.
 */
#include "economy/rewards/reward_layout.h"

#include <algorithm>

namespace economy {
namespace {

constexpr int kMaxPerRow = 4;
constexpr float kItemWidth = 83;  // half the distance between neighbouring cells

void AddRow(std::vector<RewardSlot>& slots, int row, int cells) {
  // Three cells get the factors -2, 0 and 2, so they stand at -166, 0 and 166.
  for (int i = 0; i < cells; ++i) slots.push_back({row, static_cast<float>(2 * i + 1 - cells) * kItemWidth});
}

}  // namespace

std::vector<RewardSlot> RewardSlots(int count) {
  count = std::min(count, kMaxShownRewards);
  std::vector<RewardSlot> slots;
  if (count <= kMaxPerRow) {
    AddRow(slots, 0, count);
  } else {
    // An odd cell goes to the upper row: seven make four above and three below.
    AddRow(slots, 1, count - count / 2);
    AddRow(slots, 2, count / 2);
  }
  return slots;
}

}  // namespace economy
