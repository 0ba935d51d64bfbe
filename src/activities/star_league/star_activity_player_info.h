#pragma once
// One row of the star league's board.
#include <optional>

#include "data/config/cells.h"
#include "data/records/player_info.h"

namespace activities {

struct StarActivityReward;

enum class ScrollType { UpTip = 1, Item = 2, LowerTip = 3 };

class StarActivityPlayerInfo {
 public:
  data::PlayerInfo PlayerInfo;
  bool IsMySelf = false;
  ScrollType Type = ScrollType::Item;

  int RankLevel() const { return rankLevel_; }
  // Also picks the place's reward from `rewardRow` (none without a row).
  void SetRankLevel(int place, const StarActivityReward* rewardRow);
  const std::string& RewardIcon() const { return rewardIcon_; }
  const std::optional<data::IntMap>& RewardsInfo() const { return rewardsInfo_; }

 private:
  int rankLevel_ = 0;
  std::string rewardIcon_;
  std::optional<data::IntMap> rewardsInfo_;
};

}  // namespace activities
