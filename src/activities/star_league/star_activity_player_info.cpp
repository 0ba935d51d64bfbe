/*
 * Gives a board row its place and looks up the prize for it in the reward table, whose stages
 * split the places into at most five brackets.
 */
#include "activities/star_league/star_activity_player_info.h"

#include <algorithm>
#include <array>

#include "activities/star_league/star_activity_config.h"

namespace activities {

void StarActivityPlayerInfo::SetRankLevel(int place, const StarActivityReward* rewardRow) {
  rankLevel_ = place;
  // Cleared first: without a row, or past the last bracket, no earlier prize remains.
  rewardIcon_.clear();
  rewardsInfo_.reset();
  if (!rewardRow) return;
  data::IntList stages = rewardRow->RewardStage;
  std::ranges::sort(stages);
  // A stage is the last place of its bracket: with 1, 3, 10, place 2 gives index 1, so
  // RankRewards2 and Rewardbox2.
  const auto bracket = std::ranges::find_if(stages, [place](int last) { return last >= place; });
  const auto index = bracket - stages.begin();
  if (bracket == stages.end() || index >= 5) return;
  const std::array<const data::IntMap*, 5> rewards = {&rewardRow->RankRewards1, &rewardRow->RankRewards2,
                                                      &rewardRow->RankRewards3, &rewardRow->RankRewards4,
                                                      &rewardRow->RankRewards5};
  const std::array<const std::string*, 5> boxes = {&rewardRow->Rewardbox1, &rewardRow->Rewardbox2,
                                                   &rewardRow->Rewardbox3, &rewardRow->Rewardbox4,
                                                   &rewardRow->Rewardbox5};
  rewardIcon_ = *boxes[static_cast<std::size_t>(index)];
  rewardsInfo_ = *rewards[static_cast<std::size_t>(index)];
}

}  // namespace activities
