/*
 * Runs a timed pass: it picks an issue from the config on the server clock, keeps its progress in
 * DB::BattlePass and turns keys into unlocked tiers with free and paid rewards. InitData has to
 * run first, since it builds the pools and finds the stored issue's row, which the time and tier
 * queries read. In a pool the last row is the ultimate reward and the rows before it are the
 * tiers, addressed by position. TrySetNewIssue starts the next issue after the pause, once
 * HasReward finds nothing left to claim.
 */
#include "activities/battle_pass/battle_pass_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/common/activity_clock.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/battle_pass.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/create_reward_dialog.h"
#include "economy/rewards/reward_manager.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"

namespace activities {
namespace {

using data::DB;
constexpr int64_t kDay = foundation::TimeUtils::SecondsPerDay;

data::AnalyticsPort& Analytics() { return engine::Service<data::AnalyticsPort>(); }

void SendBoughtProperty() { Analytics().SetUserProperty("isBattlePassUser", DB::BattlePass().IsBought() ? "true" : "false"); }

void LogPoolTooSmall(int pool) {
  engine::Log::Error("Battle pass pool " + std::to_string(pool) +
                     " has fewer than two rows, Config:ShortBattlePassReward; the pass stays closed");
}

// The claimed bits of a tier; 0 without an entry.
int GottenBits(int level) {
  const auto& gotten = DB::BattlePass().GottenIds();
  const auto entry = gotten.find(level);
  return entry == gotten.end() ? 0 : entry->second;
}

}  // namespace

int64_t BattlePassManager::ServerNow() {
  return static_cast<int64_t>(std::floor(foundation::TimeManager::Instance().ServerTimeUTC()));
}

int64_t BattlePassManager::UtcNow() { return ActivityClock::UtcSeconds(); }

void BattlePassManager::InitData() {
  using data::ConfigManager;
  common_ = ConfigManager::GetConfig<data::CommonConst>();
  issues_ = ConfigManager::GetConfig<ShortBattlePassConfig>();
  rewards_ = ConfigManager::GetConfig<ShortBattlePassRewardConfig>();
  _shortBattlePassList.clear();
  _defaultShortBattlePass = nullptr;
  _shortBattlePassRewardInfo.clear();
  current_ = nullptr;
  _battlePassList.clear();
  if (rewards_)
    for (const ShortBattlePassReward& row : rewards_->Rows()) {
      // The linear search keeps pools in the order their sets first appear, which decides the pool
      // GetShortRewardList falls back to.
      auto pool = std::ranges::find(_shortBattlePassRewardInfo, row.Set, &std::pair<int, Pool>::first);
      if (pool == _shortBattlePassRewardInfo.end()) pool = _shortBattlePassRewardInfo.insert(pool, {row.Set, {}});
      pool->second.push_back(&row);
    }
  // Tiers are looked up by position, so each pool has to be in level order, with the ultimate
  // reward last.
  for (auto& [set, pool] : _shortBattlePassRewardInfo)
    std::ranges::stable_sort(pool, {}, &ShortBattlePassReward::Level);
  if (issues_) {
    for (const ShortBattlePass& row : issues_->Rows()) {
      if (row.StarTime.IsDefault)
        _defaultShortBattlePass = &row;
      else
        _shortBattlePassList.push_back(&row);
    }
    // RowAt stops at the first start past the time it is given, so the dated rows have to ascend
    // by start.
    std::ranges::stable_sort(_shortBattlePassList, {}, [](const ShortBattlePass* row) { return row->StarTime.OpenTime; });
    // Only pool -1 together with issue 0 counts as nothing stored; otherwise the row is looked up.
    if (DB::BattlePass().RewardsPool() != -1 || DB::BattlePass().ShortIssue() != 0)
      current_ = issues_->GetRowData(DB::BattlePass().ShortIssue());
    RepairIssue();
  }
  if (DB::BattlePass().RewardsPool() != -1 && !PoolUsable()) LogPoolTooSmall(DB::BattlePass().RewardsPool());
}

// Counts from the stored opening, not the config's start: opened at 1000 with KeepDuration 7, it
// ends at 1000 + 7 * 86400 = 605800. Without an issue row the end is the opening itself.
int64_t BattlePassManager::EndTimestamp() const {
  const int64_t open = DB::BattlePass().OpenTime();
  return current_ ? open + static_cast<int64_t>(current_->KeepDuration) * kDay : open;
}

int64_t BattlePassManager::Now() const {
  if (!ActivityClock::IsPending()) return UtcNow();
  return std::max(ActivityClock::LastKnownUtcSeconds(), DB::BattlePass().OpenTime());
}

bool BattlePassManager::IsActivityOpen() const { return Now() < EndTimestamp(); }

int64_t BattlePassManager::SecondsLeft() const {
  const int64_t length = current_ ? static_cast<int64_t>(current_->KeepDuration) * kDay : 0;
  // A clock behind the opening would give more than the issue's length: one day early with
  // KeepDuration 7 makes 8 days, capped here to 7.
  return std::min(EndTimestamp() - Now(), length);
}

int BattlePassManager::PassedLevel() const { return DB::User().MaxPassedLevel(); }

bool BattlePassManager::PoolUsable() const { return GetShortRewardList().size() >= 2; }

bool BattlePassManager::IsActivityValid() const {
  return common_ && common_->IsBattlePassOpen > 0 && PassedLevel() >= UnLockLevel() && IsActivityOpen() &&
         PoolUsable();
}

bool BattlePassManager::IsBought() const { return DB::BattlePass().IsBought(); }
int BattlePassManager::UnlockedLevel() const { return DB::BattlePass().UnlockLevel(); }
int BattlePassManager::KeyCount() const { return DB::BattlePass().KeyCount(); }
bool BattlePassManager::IsGetUltimateReward() const { return DB::BattlePass().IsGetUltimateReward(); }

// Gives the first pool even while the stored pool is -1, whereas GetListCount gives 0 then, so
// code that indexes the pool takes its bounds from GetListCount.
const BattlePassManager::Pool& BattlePassManager::GetShortRewardList() const {
  static const Pool kNone;
  if (_shortBattlePassRewardInfo.empty()) return kNone;
  const int set = DB::BattlePass().RewardsPool();
  const auto pool = std::ranges::find(_shortBattlePassRewardInfo, set, &std::pair<int, Pool>::first);
  return pool == _shortBattlePassRewardInfo.end() ? _shortBattlePassRewardInfo.front().second : pool->second;
}

int BattlePassManager::GetListCount() const {
  return DB::BattlePass().RewardsPool() == -1 ? 0 : static_cast<int>(GetShortRewardList().size());
}

int BattlePassManager::GetFirstLevelInList() const {
  const Pool& pool = GetShortRewardList();
  return pool.empty() ? 0 : pool.front()->Level;
}

// With 12 rows the last tier sits at index 10, as row 11 is the ultimate reward. Unlocked 3 gives
// row 4; unlocked 10 would give 11 and is clamped back to 10.
bool BattlePassManager::GetCurrentLevelAndCondition(int& level, int& condition) const {
  const Pool& pool = GetShortRewardList();
  const int last = GetListCount() - 2;
  if (last < 0) return false;
  const ShortBattlePassReward* row = pool[std::clamp(UnlockedLevel() + 1, 0, last)];
  level = row->Level;
  condition = row->Condition;
  return true;
}

bool BattlePassManager::TryGetPrepositionCondition(int& level, int& condition) const {
  const Pool& pool = GetShortRewardList();
  const int index = UnlockedLevel();
  if (index < 0 || index > GetListCount() - 2) return false;
  level = pool[index]->Level;
  condition = pool[index]->Condition;
  return true;
}

// Rebuilds the member list on each call, so a reference from an earlier call shows the new
// content. 12 pool rows give a title, 11 tiers and a bottom.
const std::vector<BattlePassManager::BattlePassListInfo>& BattlePassManager::GetBattlePassInfo() {
  _battlePassList.clear();
  const int tiers = GetListCount() - 1;
  if (tiers < 1) return _battlePassList;
  const Pool& pool = GetShortRewardList();
  _battlePassList.push_back({BattlePassScrollType::Title, nullptr});
  for (int i = 0; i < tiers; ++i) _battlePassList.push_back({BattlePassScrollType::Item, pool[i]});
  _battlePassList.push_back({BattlePassScrollType::Bottom, nullptr});
  return _battlePassList;
}

// Uses the level as a position and does not compare it with the row's Level, so a pool's levels
// have to run from 0 without gaps. The ultimate row's position gives null.
const ShortBattlePassReward* BattlePassManager::TierOf(int level) const {
  const Pool& pool = GetShortRewardList();
  if (level < 0 || level > GetListCount() - 2) return nullptr;
  return pool[level];
}

const ShortBattlePassReward* BattlePassManager::UltimateRow() const {
  return GetListCount() >= 2 ? GetShortRewardList().back() : nullptr;
}

std::map<int, int> BattlePassManager::PaidRewardTotals() const {
  std::map<int, int> totals;
  for (const ShortBattlePassReward* row : GetShortRewardList())
    for (const auto& [id, count] : row->CostReward) totals[id] += count;
  return totals;
}

// Adds one key and unlocks at most one tier. With tier 3 unlocked and row 4 asking for 5 keys, the
// fifth key sets the count to 0 and the unlocked tier to 4.
void BattlePassManager::AddKey() {
  BattlePassController& controller = BattlePassController::Instance();
  // Cleared before the early returns, so a call that adds nothing cannot leave an earlier unlock
  // showing as new.
  controller.IsLevelUp = false;
  if (!IsActivityValid()) return;
  data::BattlePass& pass = DB::BattlePass();
  const int last = GetListCount() - 2;
  if (pass.UnlockLevel() == last) return;
  const auto together = data::StorageMgr::Together();
  pass.SetKeyCount(pass.KeyCount() + 1);
  if (pass.UnlockLevel() < last && pass.KeyCount() >= GetShortRewardList()[pass.UnlockLevel() + 1]->Condition) {
    pass.SetKeyCount(0);
    pass.SetUnlockLevel(pass.UnlockLevel() + 1);
    controller.IsLevelUp = true;
  }
}

// Tiers 0 to UnlockLevel are open, so with 3 unlocked fewer than 4 entries means an unclaimed one.
// Existing entries may still lack the free bit or, with the pass bought, the paid one.
bool BattlePassManager::HasReward() const {
  const data::BattlePass& pass = DB::BattlePass();
  if (PassedLevel() < UnLockLevel()) return false;
  const auto& gotten = pass.GottenIds();
  if (static_cast<int>(gotten.size()) < pass.UnlockLevel() + 1) return true;
  for (const auto& [level, bits] : gotten) {
    if (!(bits & static_cast<int>(BattlePassCollectStatus::Normal))) return true;
    if (pass.IsBought() && !(bits & static_cast<int>(BattlePassCollectStatus::Paid))) return true;
  }
  // The ultimate row has no entry of its own, so a pool of 12 rows needs 11 entries before its
  // reward counts as waiting.
  return pass.IsBought() && GetListCount() == static_cast<int>(gotten.size()) + 1 && !pass.IsGetUltimateReward();
}

// The issue is restored first because the opening and the pool are derived from its row. Steps
// that need the server clock wait until it is synced; TrySetNewIssue calls this again for a later
// try.
void BattlePassManager::RepairIssue() {
  data::BattlePass& pass = DB::BattlePass();
  const bool synced = foundation::TimeManager::Instance().IsServerTimeSynced();
  const bool openTime = pass.PeriodUnreadable("openTime");
  if (pass.PeriodUnreadable("shortIssue") && (!openTime || synced)) {
    // The row of the stored opening, else the one running now; with none the issue it held is over.
    const ShortBattlePass* row = openTime ? GetShortBattlePass() : RowAt(pass.OpenTime());
    pass.TakePeriod("shortIssue", row ? std::optional<int64_t>(row->Id) : std::nullopt);
    current_ = row;
    if (!row) pass.TakePeriod("openTime", std::nullopt);
  }
  if (openTime && current_ && (!current_->StarTime.IsDefault || synced)) {
    // A dated issue opened no earlier than its date; the default one is opened afresh on the clock.
    pass.TakePeriod("openTime", current_->StarTime.IsDefault ? ServerNow() : current_->StarTime.OpenTime);
  }
  if (current_) pass.TakePeriod("rewardsPool", current_->RewardsId);
}

const ShortBattlePass* BattlePassManager::GetShortBattlePass() const { return RowAt(ServerNow()); }

const ShortBattlePass* BattlePassManager::RowAt(int64_t now) const {
  for (const ShortBattlePass* row : _shortBattlePassList) {
    const int64_t start = row->StarTime.OpenTime;
    if (start > now) return nullptr;
    // The pause still belongs to the issue: KeepDuration 7 and CoolDown 2 hold the row for 9 days
    // from its start.
    if (now < start + (static_cast<int64_t>(row->KeepDuration) + row->CoolDown) * kDay) return row;
  }
  return _defaultShortBattlePass;
}

// Replaces the stored issue and all its progress without looking at unclaimed rewards or its end,
// which TrySetNewIssue checks first. Without a synced clock or a matching row it changes nothing.
bool BattlePassManager::CheckIsExistNewIssue() {
  if (!foundation::TimeManager::Instance().IsServerTimeSynced()) return false;
  const ShortBattlePass* row = GetShortBattlePass();
  if (!row) return false;
  {
    const auto together = data::StorageMgr::Together();
    data::BattlePass& pass = DB::BattlePass();
    pass.SetUnlockLevel(0);
    pass.SetKeyCount(0);
    pass.SetGottenIds({});
    // The opening is the moment of the switch even for a dated issue, so the full KeepDuration
    // counts from here.
    pass.SetOpenTime(ServerNow());
    pass.SetShortIssue(row->Id);
    pass.SetSendTeamReward(false);
    pass.SetIsBought(false);
    pass.SetIsGetUltimateReward(false);
    pass.SetRewardsPool(row->RewardsId);
  }
  // Has to follow the stored issue, or EndTimestamp would add the old row's days to the new
  // opening.
  current_ = row;
  if (!PoolUsable()) LogPoolTooSmall(row->RewardsId);
  SendBoughtProperty();
  return true;
}

bool BattlePassManager::TrySetNewIssue() {
  RepairIssue();
  // Unclaimed rewards hold the old issue, since starting a new one wipes its claims.
  if (HasReward()) return false;
  const int64_t end = EndTimestamp();
  // Floors the end to its UTC midnight; the second modulo keeps the remainder from going negative.
  // An end of 200000 gives 172800, and a CoolDown of 1 then asks for a time past 259200.
  const int64_t midnight = end - ((end % kDay) + kDay) % kDay;
  const int64_t pause = current_ ? static_cast<int64_t>(current_->CoolDown) * kDay : 0;
  if (PassedLevel() < UnLockLevel() || UtcNow() <= midnight + pause) return false;
  return CheckIsExistNewIssue();
}

// Shared by the tier claims: records the bit and pays out the grant if there is one. Checking that
// the tier is unlocked and the pass bought is left to the caller.
bool BattlePassManager::Collect(int level, BattlePassCollectStatus status, const data::IntMap* grant,
                                const char* sign) {
  data::BattlePass& pass = DB::BattlePass();
  const int bit = static_cast<int>(status);
  const int old = GottenBits(level);
  if (old & bit) return false;
  {
    const auto together = data::StorageMgr::Together();
    if (!pass.IsBeenGuided()) pass.SetIsBeenGuided(true);
    // Keeps the bits already there: paid (2) added to free (1) stores 3.
    pass.SetGottenIds(level, old | bit);
    if (grant && !grant->empty()) economy::RewardManager::Instance().GetRewardByDictionary(*grant, sign);
  }
  Analytics().Trovix_Pass_Reward(pass.OpenTime(), level, status == BattlePassCollectStatus::Normal);
  foundation::DispatcherMgr::Emit(kGotReward);
  return true;
}

bool BattlePassManager::CollectNormalReward(int level) {
  return Collect(level, BattlePassCollectStatus::Normal, nullptr, kFreeSign);
}

bool BattlePassManager::CollectCostReward(int level) {
  return Collect(level, BattlePassCollectStatus::Paid, nullptr, kPaidSign);
}

bool BattlePassManager::ClaimNormalReward(int level) {
  const ShortBattlePassReward* tier = level <= UnlockedLevel() ? TierOf(level) : nullptr;
  return tier && Collect(level, BattlePassCollectStatus::Normal, &tier->FreeReward, kFreeSign);
}

bool BattlePassManager::ClaimCostReward(int level) {
  const ShortBattlePassReward* tier = IsBought() && level <= UnlockedLevel() ? TierOf(level) : nullptr;
  return tier && Collect(level, BattlePassCollectStatus::Paid, &tier->CostReward, kPaidSign);
}

bool BattlePassManager::GetUltimateReward() {
  data::BattlePass& pass = DB::BattlePass();
  const ShortBattlePassReward* row = UltimateRow();
  if (pass.IsGetUltimateReward() || !row) return false;
  {
    const auto together = data::StorageMgr::Together();
    // This flag makes a second call return false, so it is set under the same guard as the grant.
    pass.SetIsGetUltimateReward(true);
    economy::CreateRewardDialog(row->CostReward, {.sign = kUltimateSign});
  }
  Analytics().Trovix_Pass_Reward(pass.OpenTime(), row->Level, true);
  foundation::DispatcherMgr::Emit(kGotReward);
  return true;
}

bool BattlePassManager::IsNormalRewardCollected(int level) const {
  return GottenBits(level) & static_cast<int>(BattlePassCollectStatus::Normal);
}

bool BattlePassManager::IsPaidRewardCollected(int level) const {
  return GottenBits(level) & static_cast<int>(BattlePassCollectStatus::Paid);
}

void BattlePassManager::BoughtBattlePass() {
  DB::BattlePass().SetIsBought(true);
  SendBoughtProperty();
}

bool BattlePassManager::ShowBanner() const {
  return IsActivityValid() && !IsBought() && SecondsLeft() > (common_ ? common_->VendraPassBannerShowTimeLimit : 0);
}

// Collect sets the guided flag too, so claiming a reward before the guide ran also turns this
// false.
bool BattlePassManager::IsCanGuide() const { return IsActivityValid() && !DB::BattlePass().IsBeenGuided(); }

void BattlePassManager::StartGuid() { DB::BattlePass().SetIsBeenGuided(true); }

// Matches a single free or paid entry, the ultimate row included, and not a sum: entries of 2 and
// 3 of a prop match 2 or 3 but not 5.
bool BattlePassManager::CheckHasRewardInThisIssue(int propId, int count) {
  rewardCounts_.clear();
  for (const ShortBattlePassReward* row : GetShortRewardList())
    for (const data::IntMap* rewards : {&row->CostReward, &row->FreeReward})
      for (const auto& [id, amount] : *rewards) rewardCounts_[id].push_back(amount);
  const auto counts = rewardCounts_.find(propId);
  return counts != rewardCounts_.end() && std::ranges::find(counts->second, count) != counts->second.end();
}

}  // namespace activities
