#pragma once
// The ad reward boxes: one box per quality group, drawn anew every few days at local midnight, with the boxes
// opened in the set; and the daily counters of the store's free gold for an ad.
#include <cstdint>
#include <map>
#include <vector>

#include "economy/adboxes/shop_ad_box_config.h"
#include "foundation/singletons/singleton.h"

namespace economy {

class AdRewardBoxManager : public foundation::Singleton<AdRewardBoxManager> {
 public:
  void InitData();
  // Keeps the set until its renewal moment, else draws a new one.
  void UpdateInfo();
  void UpdateAdRewardBoxIds();
  // Seconds until the set renews; 0 or less once the moment has passed.
  int64_t GetCDTimes() const;
  // Emits "GetAdReward".
  void AddOpenLevel();
  bool CheckHasFreeReward() const;
  std::vector<int> RewardList() const;
  int OpenLevel() const;
  const ShopAdBoxConfig* GetShopAdBoxConfig() const { return shopAdBoxConfig_; }

  void InitAdFreeData();
  void UpdateAdFreeData();

  // The quality groups in order of first appearance, each with its box Ids.
  const std::vector<std::pair<int, std::vector<int>>>& Groups() const { return rewardBoxInfo_; }

 private:
  const ShopAdBoxConfig* shopAdBoxConfig_ = nullptr;
  std::vector<std::pair<int, std::vector<int>>> rewardBoxInfo_;
  int64_t leftDayForSeconds_ = 0;
};

}  // namespace economy
