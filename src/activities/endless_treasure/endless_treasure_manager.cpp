/*
 * Runs the schedule of a repeating reward window and the chain of steps inside it, keeping
 * progress in the EndlessTreasureData record. InitData must run first: it reads the tables, brings
 * the stored window up to date and then indexes the rows of the stored group. IsActivityOpen calls
 * CheckTime, which may roll the window on and draw a new group, so asking can change the record.
 * Free steps and delivered purchases meet in Unlock, which moves the step, grants the rewards and
 * emits the events the dialog listens to.
 */
#include "activities/endless_treasure/endless_treasure_manager.h"

#include <algorithm>

#include "activities/common/activity_clock.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/endless_treasure_data.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/create_reward_dialog.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "shell/ports/store_port.h"

namespace activities {
namespace {

using data::DB;
using foundation::TimeUtils;

const EndlessTreasureInfoConfig& Table() { return data::ConfigManager::GetConfigOrEmpty<EndlessTreasureInfoConfig>(); }

}  // namespace

void EndlessTreasureManager::InitData() {
  const_ = data::ConfigManager::GetConfig<EndlessTreasureConst>();
  info_.reset();
  if (const auto* table = data::ConfigManager::GetConfig<data::ActivityInfoConfig>())
    if (const data::ActivityInfo* row = table->FindRow(data::ActivityInfo::kEndlessTreasure)) info_ = *row;
  // InitData can run again, and a second subscription would grant a delivery without an id twice.
  if (!subscribed_) {
    subscribed_ = true;
    engine::Service<shell::StorePort>().OnDealPurchase(
        [](int storeId, bool, const std::string& dillId) { Instance().DealPurchase(storeId, dillId); });
  }
  if (!Enabled()) return;
  startSeconds_ = TimeUtils::TotalSeconds(TimeUtils::ParseFull(info_->StartTime, true));
  if (Period() <= 0) engine::Log::Error("Config:ActivityInfo endless treasure period is not positive, key:4");
  CheckTime();
  // CheckTime comes first because it may draw a group itself. This call then just rebuilds the
  // step index, and draws a group if the record holds no id above 0.
  SetRewardGroup(DB::EndlessTreasureData().CurrentRewardGroupId() <= 0);
}

bool EndlessTreasureManager::Enabled() const { return const_ && const_->EndlessTreasureIsUnlock == 1 && info_; }

int64_t EndlessTreasureManager::Now() const { return TimeUtils::TotalSeconds(ActivityClock::LocalNow()); }

// The window fills the first `continued` seconds of each period. With a period of 400 and 300
// continued, 950 seconds after the start the phase is 150 and 150 seconds are left; at 1150 the
// phase is 350, in the cool-down, and the result is 0. A remainder keeps the sign of its dividend,
// hence the test for a negative phase.
float EndlessTreasureManager::GetRemainingTime(int64_t nowSeconds, int64_t startSeconds, int64_t period,
                                               int continued) {
  const int64_t d = nowSeconds - startSeconds;
  const int64_t phase = period > 0 ? d % period : d;
  if (phase < 0) return 0;
  return static_cast<float>(std::max<int64_t>(continued - phase, 0));
}

// Measured from the stored window, not from the schedule's start, because CheckTime may have
// stored a window that opens later.
float EndlessTreasureManager::GetRemainingTime() {
  return GetRemainingTime(Now(), DB::EndlessTreasureData().CurrentStartTime(), Period(), ContinuedTime());
}

int EndlessTreasureManager::GetCurrentIssues() const {
  if (Period() <= 0) return 0;
  const int64_t elapsed = Now() - startSeconds_;
  // Rounds down on both sides of the start, where plain division would round towards zero. With a
  // period of 400, elapsed -1 gives -400 / 400 = -1, not 0.
  return static_cast<int>(elapsed >= 0 ? elapsed / Period() : (elapsed - Period() + 1) / Period());
}

void EndlessTreasureManager::CheckTime() {
  // The window is stored on the game service's clock once it has answered.
  if (!Enabled() || Period() <= 0 || ActivityClock::IsPending()) return;
  data::EndlessTreasureData& record = DB::EndlessTreasureData();
  const int64_t now = Now(), period = Period(), continued = ContinuedTime();
  const auto together = data::StorageMgr::Together();
  if (record.CurrentStartTime() < 1 || record.CurrentEndTime() <= 0) {
    record.SetCurrentIssues(GetCurrentIssues());
    const float left = GetRemainingTime(now, startSeconds_, period, ContinuedTime());
    if (left > 0) {
      record.SetCurrentEndTime(now + static_cast<int64_t>(left));
      record.SetCurrentStartTime(record.CurrentEndTime() - continued);
    } else {
      // In a cool-down this stores the window that has just ended, so the next check finds it over
      // and moves on to the following period.
      record.SetCurrentStartTime(startSeconds_ + int64_t{record.CurrentIssues()} * period);
      record.SetCurrentEndTime(record.CurrentStartTime() + continued);
    }
    return;
  }
  if (now < record.CurrentEndTime()) return;
  record.SetCurrentIssues(GetCurrentIssues());
  const float left = GetRemainingTime(now, startSeconds_, period, ContinuedTime());
  int64_t start = 0;
  if (left > 0) {
    const int64_t open = startSeconds_ + period * record.CurrentIssues();
    // A stored window reaching past this period's opening counts as having used it, so the next
    // one starts a period later. With start 0, period 400, 300 continued and now 950, the opening
    // is 800: a stored end of 900 gives 950 + 150 + 100 = 1200, a stored end of 700 gives 800.
    start = record.CurrentEndTime() > open ? now + static_cast<int64_t>(left) + CoolTime() : open;
  } else {
    record.SetCurrentIssues(record.CurrentIssues() + 1);
    start = startSeconds_ + period * record.CurrentIssues();
  }
  record.SetCurrentStartTime(start);
  record.SetCurrentEndTime(start + continued);
  SetRewardGroup(true);
}

void EndlessTreasureManager::SetRewardGroup(bool refreshGroup) {
  std::vector<int> groups;
  for (const EndlessTreasureInfo& row : Table().Rows())
    if (std::find(groups.begin(), groups.end(), row.GroupId) == groups.end()) groups.push_back(row.GroupId);
  data::EndlessTreasureData& record = DB::EndlessTreasureData();
  if (refreshGroup && !groups.empty()) {
    std::vector<int> choices = groups;
    // The current group is left out so that two windows in a row differ; a lone group has to
    // repeat.
    if (choices.size() > 1) std::erase(choices, record.CurrentRewardGroupId());
    const int pick = engine::Engine::Current().SharedRandom().Range(0, static_cast<int>(choices.size()));
    const auto together = data::StorageMgr::Together();
    record.SetCurrentRewardGroupId(choices[static_cast<std::size_t>(pick)]);
    record.SetCurrentUnlockStep(0);
    record.SetIsAutoEjected(false);
  }
  steps_.clear();
  loop_.clear();
  maxStep_ = 0;
  for (const EndlessTreasureInfo& row : Table().Rows()) {
    if (row.GroupId != record.CurrentRewardGroupId()) continue;
    // The index points into the table's rows, which UnlockFree relies on when it compares
    // addresses. Loop rows are indexed here too, for their own step.
    steps_[row.StepId] = &row;
    if (row.IsLoopReward == 1) loop_.push_back(&row);
    maxStep_ = std::max(maxStep_, row.StepId);
  }
  // The repeat passes true, which picks a group that has rows and fails this test, so it goes one
  // level deep at most.
  if (steps_.empty() && !groups.empty() && !refreshGroup) {
    engine::Log::Error(foundation::Format("EndlessTreasureData group {0} is not in Config:EndlessTreasureInfo, a new one is chosen",
                                          record.CurrentRewardGroupId()));
    SetRewardGroup(true);
  }
}

const EndlessTreasureInfo* EndlessTreasureManager::GetEndlessTreasureInfoWithStep(int step) {
  const int group = DB::EndlessTreasureData().CurrentRewardGroupId();
  if (steps_.empty()) {
    engine::Log::Error(foundation::Format("_currentEndlessTreasureInfos not have info,group:{0}, step:{1}", group, step));
    SetRewardGroup(true);
    if (steps_.empty()) return nullptr;
  }
  if (const auto found = steps_.find(step); found != steps_.end()) return found->second;
  if (step < maxStep_) {
    engine::Log::Error(
        foundation::Format("step < _maxStep buy _currentEndlessTreasureInfos not have info,group:{0}, step:{1}", group, step));
    return nullptr;
  }
  if (loop_.empty() || step < 1) {
    engine::Log::Error(foundation::Format("Config:EndlessTreasureInfo group {0} has no row for step {1}", group, step));
    return nullptr;
  }
  // Steps past the last one cycle through the loop rows. With a last step of 10 and three loop
  // rows, step 11 takes index 1, step 12 index 2 and step 13 index 0.
  return loop_[static_cast<std::size_t>((step - maxStep_) % static_cast<int>(loop_.size()))];
}

// The record holds the last step taken, so the front step is this value plus one.
int EndlessTreasureManager::CurrentUnlockStep() const {
  const int step = DB::EndlessTreasureData().CurrentUnlockStep();
  if (step >= 0) return step;
  engine::Log::Error("EndlessTreasureData.currentUnlockStep is negative, read as 0");
  return 0;
}

bool EndlessTreasureManager::IsActivityOpen() {
  if (!Enabled() || DB::User().MaxPassedLevel() < info_->UnlockLevel) return false;
  CheckTime();
  // A chain read as taken whole offers nothing more in its period.
  return GetRemainingTime() > 0 && CurrentUnlockStep() < data::EndlessTreasureData::kChainTaken;
}

bool EndlessTreasureManager::IsAutoEject() { return IsActivityOpen() && !DB::EndlessTreasureData().IsAutoEjected(); }

void EndlessTreasureManager::AutoEject() { DB::EndlessTreasureData().SetIsAutoEjected(true); }

void EndlessTreasureManager::Unlock(const EndlessTreasureInfo& row, bool moveChain) {
  const int id = row.Id;
  bool shown = false;
  {
    // The step and the rewards share one scope, and the events go out after it has ended, so
    // listeners already read the new step.
    const auto together = data::StorageMgr::Together();
    if (moveChain) DB::EndlessTreasureData().SetCurrentUnlockStep(CurrentUnlockStep() + 1);
    economy::RewardDialogOptions options{.sign = kRewardSign};
    if (moveChain) options.cback = [id](bool) { foundation::DispatcherMgr::Emit(kRewardsClosedEvent, id); };
    shown = economy::CreateRewardDialog(row.Rewards, std::move(options)) != nullptr;
  }
  if (!moveChain) return;
  foundation::DispatcherMgr::Emit(kUnlockedEvent, id);
  // Without a dialog there is no closing callback, and the cards would stay blocked waiting for
  // this message.
  if (!shown) foundation::DispatcherMgr::Emit(kRewardsClosedEvent, id);
}

bool EndlessTreasureManager::UnlockFree(const EndlessTreasureInfo& row) {
  if (CurrentUnlockStep() >= data::EndlessTreasureData::kChainTaken) return false;
  const EndlessTreasureInfo* front = GetEndlessTreasureInfoWithStep(CurrentUnlockStep() + 1);
  // Compares addresses, so the caller must pass the table's own row; a copy with equal fields is
  // refused.
  if (row.StoreId >= 0 || front != &row) return false;
  Unlock(row, true);
  return true;
}

bool EndlessTreasureManager::Buy(const EndlessTreasureInfo& row) {
  if (row.StoreId < 0 || !engine::Service<shell::StorePort>().Buy(row.StoreId)) return false;
  pendingRows_[row.StoreId] = row.Id;
  return true;
}

void EndlessTreasureManager::DealPurchase(int storeId, const std::string& dillId) {
  if (!dillId.empty()) {
    // A delivery repeated under the same id is dropped. The list lives in memory and an empty id
    // is not checked.
    if (std::find(dealt_.begin(), dealt_.end(), dillId) != dealt_.end()) return;
  }
  const EndlessTreasureInfo* bought = nullptr;
  if (const auto pending = pendingRows_.find(storeId); pending != pendingRows_.end()) {
    bought = Table().FindRow(pending->second);
    pendingRows_.erase(pending);
  }
  // No purchase is pending for this id, for example after a restart, since pendingRows_ is not
  // stored. The first row selling the id stands in for it.
  if (!bought)
    for (const EndlessTreasureInfo& row : Table().Rows())
      if (row.StoreId == storeId) {
        bought = &row;
        break;
      }
  if (!bought) return;  // another feature's purchase
  // Noted after the row is found, so ids of other features' purchases stay out of the list.
  if (!dillId.empty()) dealt_.push_back(dillId);
  // IsActivityOpen may roll the window here, so a purchase delivered late is compared with the new
  // chain's front step.
  const EndlessTreasureInfo* front =
      Enabled() && IsActivityOpen() ? GetEndlessTreasureInfoWithStep(CurrentUnlockStep() + 1) : nullptr;
  // The match is by store id, so the front row is granted even when the purchase was started from
  // another row with that id.
  if (front && front->StoreId == storeId) return Unlock(*front, true);
  engine::Log::Warning(foundation::Format("store id {0} bought for endless treasure row {1}, no longer the front step",
                                          storeId, bought->Id));
  Unlock(*bought, false);
}

}  // namespace activities
