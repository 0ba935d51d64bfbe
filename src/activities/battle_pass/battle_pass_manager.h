#pragma once
// The battle pass: issues chosen on the server clock, a key per won level, tiers of free and paid rewards, and
// the purchase that opens the paid side for the current issue.
#include <cstdint>
#include <map>
#include <vector>

#include "activities/battle_pass/battle_pass_tables.h"
#include "data/config/common_const.h"
#include "foundation/events/event.h"
#include "foundation/singletons/singleton.h"

namespace activities {

class BattlePassManager : public foundation::Singleton<BattlePassManager>, public foundation::IEventSender {
 public:
  enum class BattlePassCollectStatus { None = 0, Normal = 1, Paid = 2 };
  enum class BattlePassScrollType { Title = 1, Item = 2, Bottom = 3 };
  struct BattlePassListInfo {
    BattlePassScrollType ScrollType = BattlePassScrollType::Item;
    const ShortBattlePassReward* Reward = nullptr;  // none for Title and Bottom
  };

  struct CloseBattlePassDialogEvent : foundation::EventBase<> {};
  struct FillAnimationDownEvent : foundation::EventBase<> {};
  struct GuidStartEvent : foundation::EventBase<> {};
  struct GuidUpdateEvent : foundation::EventBase<> {};
  struct UpdateBattlePassEvent : foundation::EventBase<> {};
  static constexpr const char* kGotReward = "GotBattlePassReward";
  static constexpr const char* kFreeSign = "PassFreeReward";
  static constexpr const char* kPaidSign = "PassBuyReward";
  static constexpr const char* kUltimateSign = "BattlePass";

  using Pool = std::vector<const ShortBattlePassReward*>;

  void InitData();

  int64_t EndTimestamp() const;
  // Judged at Now.
  bool IsActivityOpen() const;
  // To the issue's end from Now, never more than the issue's length; below 0 once it has ended.
  int64_t SecondsLeft() const;
  // Switched on, unlocked by level, the issue open and its pool usable.
  bool IsActivityValid() const;
  bool IsBought() const;
  int UnlockedLevel() const;
  int KeyCount() const;
  bool IsGetUltimateReward() const;
  bool IsAvailableForPurchase() const { return IsActivityValid() && !IsBought(); }
  int UnLockLevel() const { return common_ ? common_->BattlePassUnLockLevel : 0; }

  int GetListCount() const;
  // The stored pool, else the first pool; empty without pools.
  const Pool& GetShortRewardList() const;
  int GetFirstLevelInList() const;
  // Of the next tier to unlock, or of the last tier once it is reached. False without tiers.
  bool GetCurrentLevelAndCondition(int& level, int& condition) const;
  // Of the tier last unlocked.
  bool TryGetPrepositionCondition(int& level, int& condition) const;
  const std::vector<BattlePassListInfo>& GetBattlePassInfo();
  const std::vector<BattlePassListInfo>& BattlePassList() { return GetBattlePassInfo(); }
  // The tier row of that level in the current pool.
  const ShortBattlePassReward* TierOf(int level) const;
  // The ultimate reward's row.
  const ShortBattlePassReward* UltimateRow() const;
  // The paid side of the current pool, the ultimate reward included, summed by prop id.
  std::map<int, int> PaidRewardTotals() const;

  void AddKey();
  bool HasReward() const;
  bool TrySetNewIssue();
  bool CheckIsExistNewIssue();
  const ShortBattlePass* GetShortBattlePass() const;
  // The issue row running at those server UTC seconds: a dated one in its issue or pause, else the default one.
  const ShortBattlePass* RowAt(int64_t utcSeconds) const;
  const ShortBattlePass* CurrentIssue() const { return current_; }

  // Whether the claim was new; a claimed one is left as it is.
  bool CollectNormalReward(int level);
  bool CollectCostReward(int level);
  // Marks the free or paid reward of an unlocked tier claimed and grants it in the same write (the paid one with
  // the pass bought). Whether it was new.
  bool ClaimNormalReward(int level);
  bool ClaimCostReward(int level);
  // Grants and shows the ultimate reward once; whether it was new.
  bool GetUltimateReward();
  bool IsNormalRewardCollected(int level) const;
  bool IsPaidRewardCollected(int level) const;
  void BoughtBattlePass();
  bool ShowBanner() const;
  bool IsCanGuide() const;
  void StartGuid();
  bool CheckHasRewardInThisIssue(int propId, int count);

  // Server UTC seconds, truncated; what the tests read too.
  static int64_t ServerNow();
  // The activity clock's UTC seconds: the server's once it has answered, else the device's. Every time of the pass
  // but the choice of an issue is judged on it.
  static int64_t UtcNow();
  // UtcNow, but while the service's clock is pending the time it was last known (never before the issue began):
  // the device's clock may be far off, and an issue running then shows as running.
  int64_t Now() const;

 private:
  bool Collect(int level, BattlePassCollectStatus bit, const data::IntMap* grant, const char* sign);
  bool PoolUsable() const;
  // Puts what the stored issue could not be read of back from the rest of it and the clock, so that its keys and
  // claims stay its own.
  void RepairIssue();
  int PassedLevel() const;

  const data::CommonConst* common_ = nullptr;
  const ShortBattlePassConfig* issues_ = nullptr;
  const ShortBattlePassRewardConfig* rewards_ = nullptr;
  std::vector<const ShortBattlePass*> _shortBattlePassList;
  const ShortBattlePass* _defaultShortBattlePass = nullptr;
  std::vector<std::pair<int, Pool>> _shortBattlePassRewardInfo;  // by Set, in file order of the first row
  const ShortBattlePass* current_ = nullptr;
  std::vector<BattlePassListInfo> _battlePassList;
  std::map<int, std::vector<int>> rewardCounts_;
};

}  // namespace activities
