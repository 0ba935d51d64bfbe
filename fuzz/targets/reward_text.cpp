// The reward text of tables and replies: "0:100|10:2".
#include "economy/rewards/reward.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  const auto rewards = economy::ParseRewards(input);
  if (!rewards) return;
  for (const economy::Reward& reward : *rewards) {
    if (reward.Amount() < 0) std::abort();
    data::ToString(reward.propId);
  }
}
