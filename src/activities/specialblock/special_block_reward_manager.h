#pragma once
// The special reward block: when one goods kind on the shelves becomes the reward box, and what merging it pays.
#include <functional>
#include <map>
#include <vector>

#include "activities/specialblock/special_block_tables.h"
#include "foundation/events/event.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/singletons/singleton.h"

namespace activities {

// A grant without the dialog, during a player level-up: the HUD flies it.
struct SpecialDirectRewardEvent : foundation::EventBase<int, int, int> {
  int StartGold() const { return Field1(); }
  int RewardPropId() const { return Field2(); }
  int RewardCount() const { return Field3(); }
};

class SpecialBlockRewardManager : public foundation::Singleton<SpecialBlockRewardManager>,
                                  public foundation::IEventSender {
 public:
  static constexpr const char* kDirectSign = "SpecialRewardItem";

  // After each configuration load.
  void InitData();
  bool IsUnlockAssimilationBlock() const;
  // Runs `callBack` exactly once: at once, or when the reward's display ends.
  void OnProductsCollect(int productId, std::function<void()> callBack);
  void OnGameTimeChange(float time);
  void LevelInit();
  void ResetCd();

  // Opens the reward dialog; by default SpecialBlockRewardDialog::Create.
  std::function<bool(const data::IntMap& rewards, std::function<void()> callBack)> openDialog;

  float TimingStarTime() const { return timingStarTime_; }
  int CollectCount() const { return collectCount_; }
  int CoexistingCount() const { return coexistingCount_; }
  int LevelCreateCount() const { return levelCreateCount_; }

 private:
  void OnNormalBlockCollect();
  void CheckCreateSpecialBlock();
  void OnSpecialBlockCollect(std::function<void()> callBack);
  const SpecialBlockReward* DrawReward(int rewardCount) const;

  std::vector<const SpecialBlockReward*> listSpecialBlockRewards_;
  std::map<int, const SpecialBlockReward*> fixedRewards_;
  const SpecialRewardConst* specialRewardConst_ = nullptr;
  float timingStarTime_ = 0;
  int collectCount_ = 0;
  int coexistingCount_ = 0;
  int levelCreateCount_ = 0;
  bool assimilationBlockSwitch_ = false;
  foundation::EventSubscriber subscriber_;
};

}  // namespace activities
