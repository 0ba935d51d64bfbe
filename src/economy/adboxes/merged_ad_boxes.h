#pragma once
// The provider of the reload's feature calls, as far as the economy answers them: the ad-box set is renewed.
// The star league adds its refresh in a provider derived from this one.
#include "data/ports/account_sync_port.h"
#include "economy/adboxes/ad_reward_box_manager.h"

namespace economy {

class MergedFeatures : public data::MergedFeaturesPort {
 public:
  void RebuildAdRewardBoxes() override { AdRewardBoxManager::Instance().UpdateInfo(); }
};

}  // namespace economy
