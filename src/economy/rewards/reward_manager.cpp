/*
 * Books rewards into the player's records and fills simple reward cells. Each grant here passes
 * through Grant, which chooses between the bag and the unlimited-energy window. AddNoviceProps
 * wraps one such grant in a flag kept in the bag.
 */
#include "economy/rewards/reward_manager.h"

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/store/storage_mgr.h"
#include "economy/energy/energy_manager.h"
#include "economy/rewards/reward_look.h"
#include "engine/ui/text.h"
#include "foundation/time/time_utils.h"

namespace economy {

using data::DB;
using data::PropID;

int RewardManager::Grant(const Reward& reward, const std::string& sign, bool announce) {
  if (reward.propId == PropID::AdFree) return 0;
  if (reward.propId != PropID::EnergyTime) return DB::Bag().Modify(reward.propId, reward.Amount(), sign, announce);
  // Widened before the multiplication, so a large number of minutes can't overflow an int; 30
  // minutes add 1800 seconds.
  EnergyManager::Instance().AddEnergyUnlimitedTime(int64_t{reward.Amount()} * foundation::TimeUtils::SecondsPerMinute,
                                                    announce);
  // The window is no bag count, so there is no earlier count to give.
  return 0;
}

RewardManager::RewardsInfo RewardManager::GetRewardByDictionary(const data::IntMap& rew, const std::string& sign,
                                                                RewardType, const std::string&, play::REWARD_PLACE) {
  // Stays alive until the function returns, and so spans every grant of the map.
  const auto together = data::StorageMgr::Together();
  for (const Reward& reward : ToRewards(rew)) Grant(reward, sign, true);
  // Gives back the map as it came in, with AdFree entries and negative counts unchanged.
  return {rew};
}

void RewardManager::AddNoviceProps() {
  // Without its constants the pack stays due instead of being used up empty.
  const auto* common = data::ConfigManager::GetConfig<data::CommonConst>();
  if (!common || DB::Bag().IsGetNoviceProp()) return;
  GetRewardByDictionary(common->EnergyAndPropInfo, ToString(RewardPlaceEnum::NoviceGift));
  // Set after the grant; from here on the check above returns early.
  DB::Bag().SetIsGetNoviceProp(true);
}

void RewardManager::SetRewardInfo(int id, int count, engine::Image* image, engine::Text* countText) const {
  const auto prop = static_cast<PropID>(id);
  // Either target may be null, for cells that show only an icon or only a count.
  if (image) ShowPropIcon(*image, prop);
  if (countText) countText->SetText(CountText(prop, count, prop == PropID::Money ? "" : "x"));
}

}  // namespace economy
