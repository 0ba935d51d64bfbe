#pragma once
// Consecutive wins walk the player along a numbered road in repeating periods of the local clock; every
// RewardInterval steps a reward is granted at once and kept for the road widget to show.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/road_to_riches/road_to_riches_config.h"
#include "data/config/activity_schedule.h"
#include "foundation/singletons/singleton.h"

namespace activities {

class RoadToRichesManager : public foundation::Singleton<RoadToRichesManager> {
 public:
  // The message of a period that has just started.
  static constexpr const char* kOpenNewEvent = "OpenNewRoadToRiches";
  static constexpr const char* kRewardSign = "RichRoadReward";

  void InitData();

  // With `checkTime`, only inside the stored period's open part; that form refreshes the period first.
  bool IsActivityOpen(bool checkTime);
  void RefreshActivity();
  // Of the open part, 0 when closed.
  float GetRemainingTime();

  // On every won level.
  void AddActivityProgress();
  // On a restart or leaving a level.
  void ClearProgress();
  std::string GetRewardInfo() const;

  int CurrentIndex() const;
  int CurrentIssue() const;
  int ContinuedTime() const { return info_ ? info_->ContinuedTime : 0; }
  int CoolDownTimeTime() const { return info_ ? info_->CoolTime : 0; }
  const data::ActivityInfo* ActivityInfo() const { return info_ ? &*info_ : nullptr; }
  const RoadToRichesConst* Const() const { return const_; }
  int MaxLevel() const { return const_ ? const_->MaxLevel : 0; }
  // At least 1 whenever the road can open.
  int RewardInterval() const { return const_ && const_->RewardInterval >= 1 ? const_->RewardInterval : 1; }

  // The reward last granted, for the road widget until it has shown it.
  const data::IntMap& RewardCache() const { return rewardCache_; }
  void ClearRewardCache() { rewardCache_ = {}; }

 private:
  data::ActivityPeriod Period() const;
  void StartNewIssues(int issue);
  void GetReward(int stage);
  void LogRoad(const std::string& name, bool withReward) const;

  const RoadToRichesConst* const_ = nullptr;
  std::optional<data::ActivityInfo> info_;
  std::optional<data::ActivitySchedule> schedule_;
  std::map<int, std::vector<const RoadToRichesReward*>> rewardsByStage_;
  data::IntMap rewardCache_;
};

}  // namespace activities
