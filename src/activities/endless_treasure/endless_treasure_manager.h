#pragma once
// A chain of reward steps per period of the local clock: free or bought, taken in order, endless through the
// group's loop rows. Each new window of the schedule brings a new group at step 1.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/endless_treasure/endless_treasure_config.h"
#include "data/config/activity_info_config.h"
#include "foundation/singletons/singleton.h"

namespace activities {

class EndlessTreasureManager : public foundation::Singleton<EndlessTreasureManager> {
 public:
  static constexpr const char* kRewardSign = "EndlessTreasure";
  // The message of a step unlocked, with its row id.
  static constexpr const char* kUnlockedEvent = "EndlessTreasureUnlocked";
  // The message, with the same row id, once the rewards of that step have been shown and their dialog closed.
  static constexpr const char* kRewardsClosedEvent = "EndlessTreasureRewardsClosed";

  void InitData();
  bool IsActivityOpen();
  float GetRemainingTime();
  static float GetRemainingTime(int64_t nowSeconds, int64_t startSeconds, int64_t period, int continued);
  int GetCurrentIssues() const;
  bool IsAutoEject();
  void AutoEject();

  // Null when the group has no row for it (logged).
  const EndlessTreasureInfo* GetEndlessTreasureInfoWithStep(int step);
  void CheckTime();
  void SetRewardGroup(bool refreshGroup);

  int CurrentUnlockStep() const;
  int ContinuedTime() const { return info_ ? info_->ContinuedTime : 0; }
  int CoolTime() const { return info_ ? info_->CoolTime : 0; }

  // Takes the front step of a free row: the step and its rewards in one commit, then the rewards dialog.
  bool UnlockFree(const EndlessTreasureInfo& row);
  // Starts buying the front step; false when the store refuses (nothing changes).
  bool Buy(const EndlessTreasureInfo& row);
  // A delivered purchase: the front step with that store id unlocks once; one that matches no front step any more
  // grants the rows it was bought for without moving the chain.
  void DealPurchase(int storeId, const std::string& dillId);

 private:
  bool Enabled() const;
  int64_t Now() const;
  int64_t Period() const { return info_ ? int64_t{info_->CoolTime} + info_->ContinuedTime : 0; }
  void Unlock(const EndlessTreasureInfo& row, bool moveChain);

  const EndlessTreasureConst* const_ = nullptr;
  std::optional<data::ActivityInfo> info_;
  int64_t startSeconds_ = 0;
  std::map<int, const EndlessTreasureInfo*> steps_;
  std::vector<const EndlessTreasureInfo*> loop_;
  int maxStep_ = 0;
  bool subscribed_ = false;
  // Store id to the row a started purchase was for.
  std::map<int, int> pendingRows_;
  std::vector<std::string> dealt_;
};

}  // namespace activities
