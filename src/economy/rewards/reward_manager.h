#pragma once
// Grants rewards without a dialog.
#include <string>

#include "economy/rewards/reward.h"
#include "foundation/singletons/singleton.h"
#include "play/ports/ads_port.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace economy {

class RewardManager : public foundation::Singleton<RewardManager> {
 public:
  struct RewardsInfo {
    data::IntMap Props;
  };

  // Grants the map at once under the source tag `sign`. The last three arguments play no part.
  RewardsInfo GetRewardByDictionary(const data::IntMap& rew, const std::string& sign, RewardType = RewardType::None,
                                    const std::string& skinName = "", play::REWARD_PLACE = play::REWARD_PLACE::None);
  // The starter pack, once per player.
  void AddNoviceProps();
  // Fills a reward cell: "500" for gold, "30m" for unlimited energy, "x3" for the rest.
  void SetRewardInfo(int id, int count, engine::Image* image, engine::Text* countText) const;

  // The rule of every grant: EnergyTime extends the unlimited window, AdFree is left to the store and
  // the rest goes into the bag; the screens are told when `announce`. Gives the bag's count before.
  static int Grant(const Reward& reward, const std::string& sign, bool announce);
};

}  // namespace economy
