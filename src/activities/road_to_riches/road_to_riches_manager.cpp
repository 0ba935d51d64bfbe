/*
 * Keeps the player's step on the road in the stored record and decides from config, level and
 * clock whether the road is open. InitData must run first, since it fills the config pointer, the
 * schedule and the reward index the other methods read. A win advances the step and may grant a
 * reward, which stays in rewardCache_ until the road widget shows it; a new period resets both.
 */
#include "activities/road_to_riches/road_to_riches_manager.h"

#include "activities/common/activity_clock.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/road_to_riches.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/reward_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"

namespace activities {

using data::DB;

void RoadToRichesManager::InitData() {
  using data::ConfigManager;
  const_ = ConfigManager::GetConfig<RoadToRichesConst>();
  // Cleared first so that a repeated call leaves no old row, schedule or reward pointers behind.
  // info_ and schedule_ are then set together, which lets IsActivityOpen read info_ after testing
  // only schedule_.
  info_.reset();
  schedule_.reset();
  rewardsByStage_.clear();
  if (const auto* table = ConfigManager::GetConfig<data::ActivityInfoConfig>())
    if (const data::ActivityInfo* row = table->FindRow(data::ActivityInfo::kRoadToRiches)) {
      info_ = *row;
      schedule_.emplace(*row);
    }
  if (!info_) engine::Log::Error("Config:ActivityInfo has no road to riches row, key:3");
  if (const_ && const_->RewardInterval < 1)
    engine::Log::Error("RewardInterval below 1 keeps the road closed, Config:RoadToRichesConst");
  for (const RoadToRichesReward& row : ConfigManager::GetConfigOrEmpty<RoadToRichesRewardConfig>().Rows())
    rewardsByStage_[row.RewardStage].push_back(&row);
  RefreshActivity();
}

data::ActivityPeriod RoadToRichesManager::Period() const {
  return schedule_ ? schedule_->At(ActivityClock::LocalNow()) : data::ActivityPeriod{};
}

// The checkTime form calls RefreshActivity, which calls back with false; that early return is what
// stops the two from recursing. The period is read again after the refresh and must match the
// stored issue.
bool RoadToRichesManager::IsActivityOpen(bool checkTime) {
  if (!const_ || !const_->IsRoadToRichesOpen || const_->RewardInterval < 1 || !schedule_) return false;
  if (DB::User().MaxPassedLevel() < info_->UnlockLevel) return false;
  if (!Period().started) return false;
  if (!checkTime) return true;
  RefreshActivity();
  const data::ActivityPeriod period = Period();
  return period.number == CurrentIssue() && period.inOpenPart;
}

void RoadToRichesManager::RefreshActivity() {
  if (!IsActivityOpen(false) || ActivityClock::IsPending()) return;
  const data::ActivityPeriod period = Period();
  // A stored issue that could not be read is the current one: the steps walked in it stay walked.
  DB::RoadToRiches().TakePeriod("issue", period.number);
  // A clock set back to an earlier period starts nothing.
  if (period.inOpenPart && period.number > CurrentIssue()) StartNewIssues(static_cast<int>(period.number));
}

// The issue is stored before the message goes out because the home entrance answers it through
// IsActivityOpen(true), which refreshes again. With issue 12 stored, period 12 is no longer
// greater, so nothing restarts.
void RoadToRichesManager::StartNewIssues(int issue) {
  {
    const auto together = data::StorageMgr::Together();
    data::RoadToRiches& road = DB::RoadToRiches();
    road.SetIssue(issue);
    road.SetStartTimestamp(0);
    road.SetEndTimestamp(0);
    road.SetPlayProgress(0);
  }
  rewardCache_ = {};
  foundation::DispatcherMgr::Emit(kOpenNewEvent);
}

float RoadToRichesManager::GetRemainingTime() {
  if (!IsActivityOpen(true)) return 0;
  return static_cast<float>(Period().remainingSeconds);
}

// The highest index is MaxLevel + 1, meaning the road is finished: with MaxLevel 20, 21 is valid
// and a stored -2 is logged and read as 0. The max with 0 keeps the clamp's upper bound from
// falling below its lower one.
int RoadToRichesManager::CurrentIndex() const {
  const int progress = DB::RoadToRiches().PlayProgress();
  const int most = MaxLevel() + 1;
  if (progress >= 0 && progress <= std::max(most, 0)) return progress;
  // Read as the whole road walked.
  if (progress >= data::RoadToRiches::kRoadWalked) return std::max(most, 0);
  engine::Log::Error("RoadToRiches.PlayProgress out of range: " + std::to_string(progress) + ", clamped");
  return std::clamp(progress, 0, std::max(most, 0));
}

int RoadToRichesManager::CurrentIssue() const { return DB::RoadToRiches().Issue(); }

void RoadToRichesManager::AddActivityProgress() {
  if (!IsActivityOpen(true)) return;
  const int progress = CurrentIndex();
  if (progress > MaxLevel()) return;
  const int next = progress + 1;
  // Held to the end of the method, so the new step and the reward call share one storage group.
  const auto together = data::StorageMgr::Together();
  DB::RoadToRiches().SetPlayProgress(next);
  if (next % RewardInterval() != 0) return;
  // With an interval of 5, a win at step 9 stores 10 and asks for stage 2. The log comes
  // afterwards because it reads the reward cache filled here.
  GetReward(next / RewardInterval());
  LogRoad("Road_To_Wealth_Receive", true);
}

void RoadToRichesManager::GetReward(int stage) {
  auto rows = rewardsByStage_.find(stage);
  if (rows == rewardsByStage_.end() || rows->second.empty()) rows = rewardsByStage_.find(-1);
  if (rows == rewardsByStage_.end() || rows->second.empty()) {
    engine::Log::Error("Config:RoadToRichesReward has no rows for stage " + std::to_string(stage) + " nor -1");
    // Emptied so that the widget cannot show an earlier reward for this stage.
    rewardCache_ = {};
    return;
  }
  const int count = static_cast<int>(rows->second.size());
  const RoadToRichesReward& row = *rows->second[engine::Engine::Current().SharedRandom().Range(0, count)];
  rewardCache_ = economy::RewardManager::Instance().GetRewardByDictionary(row.Reward, kRewardSign).Props;
}

void RoadToRichesManager::ClearProgress() {
  if (!IsActivityOpen(true)) return;
  // Logged before the reset, since LogRoad reads the stored step and would otherwise report 0.
  LogRoad("Road_To_Wealth_Fail", false);
  DB::RoadToRiches().SetPlayProgress(0);
}

std::string RoadToRichesManager::GetRewardInfo() const {
  std::string info;
  for (const auto& [id, count] : rewardCache_)
    info += foundation::Format("id:{0},Count:{1} |", data::ToString(static_cast<data::PropID>(id)), count);
  return info;
}

void RoadToRichesManager::LogRoad(const std::string& name, bool withReward) const {
  auto& log = engine::Service<data::AnalyticsPort>();
  const int issue = CurrentIssue();
  log.Track(name).Add("Road_ID", DB::RoadToRiches().PlayProgress()).Add("ActivityTime", issue);
  log.Add("ActivityTime_new", std::to_string(issue));
  if (withReward) log.Add("Reward", GetRewardInfo());
  log.Send(true);
}

}  // namespace activities
