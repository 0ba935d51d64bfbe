/*
 * Schedules a recurring win-streak event and tracks its chests, with the event's lasting state in
 * DB::VictoriesActivity. RefreshActivityStatus drives it: it finds a window with RefreshIssue,
 * starts a later event through ResetData and derives the status from the stored start. SetData
 * feeds in a level's result, raising or clearing the streak, while the best streak decides which
 * chests are ready. Receive marks chests and returns their rewards. The stored chest list must be
 * as long as the current group, or no chest is offered until the next event.
 */
#include "activities/victories/victories_activity_mgr.h"

#include <algorithm>
#include <optional>

#include "activities/common/activity_clock.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/user.h"
#include "data/records/victories_activity.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_utils.h"

namespace activities {
namespace {

using data::DB;
using foundation::TimeUtils;

// Event starts are kept in local-clock seconds, so they compare only with this.
int64_t LocalSecondsNow() { return TimeUtils::TotalSeconds(ActivityClock::LocalNow()); }

}  // namespace

const VictoriesActivityConst* VictoriesActivityMgr::Const() const {
  return data::ConfigManager::GetConfig<VictoriesActivityConst>();
}

const VictoriesActivityConfigProcessed* VictoriesActivityMgr::Table() {
  const auto* source = data::ConfigManager::GetConfig<VictoriesActivityConfig>();
  // Rebuilt when the loaded config object changes; a Group pointer from the old table must not be
  // kept past that.
  if (source != tableSource_ || !table_) {
    tableSource_ = source;
    table_ = std::make_unique<VictoriesActivityConfigProcessed>(
        data::ConfigManager::GetConfigOrEmpty<VictoriesActivityConfig>());
  }
  return table_.get();
}

int VictoriesActivityMgr::GroupCount() { return Table()->GroupCount(); }

int64_t VictoriesActivityMgr::StartTime() const { return DB::VictoriesActivity().StartTime(); }
int64_t VictoriesActivityMgr::EndTime() const {
  const VictoriesActivityConst* config = Const();
  // Duration is in hours, widened to 64 bits before the product; without a config the event has no
  // length.
  return StartTime() + int64_t{config ? config->Duration : 0} * TimeUtils::SecondsPerHour;
}
// Negative once the event is over.
int VictoriesActivityMgr::LeftSeconds() const { return static_cast<int>(EndTime() - LocalSecondsNow()); }
// A start of 0 means no event yet; the end second itself is already outside.
bool VictoriesActivityMgr::IsCurrentActivityEnded() const { return StartTime() == 0 || LocalSecondsNow() >= EndTime(); }

// The open weekdays' windows, latest first, back as far as one can still run: the latest that has begun and not ended,
// else today's that is still to come.
bool VictoriesActivityMgr::RefreshIssue(int64_t& start) const {
  const VictoriesActivityConst* config = Const();
  if (!config) return false;
  std::vector<bool> open(7, false);
  for (const int day : config->OpenDayOfWeeks) {
    if (day < 0 || day > 6) {
      engine::Log::Error("Config:VictoriesActivityConst OpenDayOfWeeks holds " + std::to_string(day) + ", skipped");
      continue;
    }
    open[static_cast<std::size_t>(day)] = true;
  }
  const foundation::DateTime now = ActivityClock::LocalNow();
  const int64_t nowSeconds = TimeUtils::TotalSeconds(now);
  const int64_t today = TimeUtils::TotalSeconds(now.Date());
  const int64_t offset = int64_t{config->StartTimeOfDay} * TimeUtils::SecondsPerHour;
  const int64_t length = int64_t{config->Duration} * TimeUtils::SecondsPerHour;
  // Start hour 20 and a length of 30 make 50 hours, so the search goes 2 days back: that window
  // runs until 02:00 today.
  const int64_t daysBack = std::max<int64_t>(0, (offset + length) / TimeUtils::SecondsPerDay);
  bool upcoming = false;
  for (int64_t back = 0; back <= daysBack; ++back) {
    // The remainder keeps its sign in C++: weekday 1 less 3 is -2, which the added 7 turns into 5.
    if (!open[static_cast<std::size_t>(((now.DayOfWeek() - back) % 7 + 7) % 7)]) continue;
    const int64_t begin = today - back * TimeUtils::SecondsPerDay + offset;
    if (nowSeconds >= begin + length) break;  // the earlier days' windows are over too
    if (nowSeconds >= begin) {
      start = begin;
      return true;
    }
    // Not begun yet: kept as a fallback while the earlier days are searched for a window still
    // running.
    start = begin;
    upcoming = true;
  }
  return upcoming;
}

void VictoriesActivityMgr::RefreshActivityStatus() {
  const VictoriesActivityConst* config = Const();
  int64_t start = 0;
  const bool unlocked = config && DB::User().MaxPassedLevel() >= config->UnlockLevel;
  // A stored start that could not be read is that of the event running now, whose chests stay opened; with none
  // running the event it held is over.
  if (unlocked && !ActivityClock::IsPending() && DB::VictoriesActivity().PeriodUnreadable("startTime")) {
    // RefreshIssue also returns windows still to come, so the start is compared with the clock.
    const bool running = RefreshIssue(start) && start <= LocalSecondsNow();
    DB::VictoriesActivity().TakePeriod("startTime", running ? std::optional(start) : std::nullopt);
  }
  // Only an event later than the stored one, and not before the game service's clock has answered.
  if (unlocked && IsCurrentActivityEnded() && !ActivityClock::IsPending() && RefreshIssue(start) &&
      start > StartTime()) {
    if (GroupCount() > 0)
      ResetData(start);
    else
      engine::Log::Error("Config:VictoriesActivity has no chest group: no victories event is scheduled");
  }
  const VictoriesActivityState before = status_;
  // Ended is tested first because it covers a start of 0, which would otherwise read as started.
  // The level condition plays no part here, so a stored event runs on without it.
  status_ = IsCurrentActivityEnded()        ? VictoriesActivityState::NoStart
            : LocalSecondsNow() >= StartTime() ? VictoriesActivityState::Starting
                                               : VictoriesActivityState::BeforeStarting;
  if (status_ != before) foundation::DispatcherMgr::Emit(EventNameStatusChanged);
}

bool VictoriesActivityMgr::JudgeActivityStarting() {
  RefreshActivityStatus();
  return status_ == VictoriesActivityState::Starting;
}

void VictoriesActivityMgr::ResetData(int64_t start) {
  const VictoriesActivityConfigProcessed& table = *Table();
  data::VictoriesActivity& record = DB::VictoriesActivity();
  {
    // One commit: a kill half-way must not leave an event without chests.
    const auto together = data::StorageMgr::Together();
    record.SetStartTime(start);
    record.SetCurrentProgress(0);
    record.SetMaxProgress(0);
    record.SetHighestVictoryNum(0);
    record.SetIsReceivedEnergy(false);
    const int count = table.GroupCount();
    // Groups take turns: of 3, index 1 goes to 2 and 2 goes to 0.
    record.SetGroupIndex(count > 0 ? (std::max(record.GroupIndex(), 0) + 1) % count : record.GroupIndex() + 1);
    record.SetWindowPopPreStart(false);
    record.SetWindowPopStarted(false);
    // Read after the index moves, so that the chest list gets the new group's length, which
    // ChestsFit checks.
    const auto* group = table.GetGroup(record.GroupIndex());
    record.ReceivedChests().Set(std::vector<int>(group ? group->size() : 0, 0));
    record.SetMaxProgress(group && !group->empty() ? group->back()->Condition : 0);
  }
  // Outside the commit block, so that listeners find the whole new event stored. Clearing the flag
  // lets a misfit in this event be logged again.
  misfitLogged_ = false;
  foundation::DispatcherMgr::Emit(EventNameDataReset);
}

const VictoriesActivityConfigProcessed::Group* VictoriesActivityMgr::CurrentGroup() {
  return Table()->GetGroup(DB::VictoriesActivity().GroupIndex());
}

int VictoriesActivityMgr::GetFullProgress() {
  const auto* group = CurrentGroup();
  // The last row sets the goal, so a group's rows must run up in Condition. Without a group the
  // goal is 0 and the streak does not move.
  return group && !group->empty() ? group->back()->Condition : 0;
}

bool VictoriesActivityMgr::ReachFullProgress() { return DB::VictoriesActivity().CurrentProgress() >= GetFullProgress(); }

void VictoriesActivityMgr::SetData(bool isWin) {
  if (!JudgeActivityStarting()) return;
  data::VictoriesActivity& record = DB::VictoriesActivity();
  if (!isWin) return ResetProgress();
  AddProgress();
  // The best streak survives a loss: short of the goal, 4 wins, a loss and a win leave 1 and 4. It
  // is raised after AddProgress, whose analytics call therefore reports the earlier best.
  if (record.CurrentProgress() > record.HighestVictoryNum()) record.SetHighestVictoryNum(record.CurrentProgress());
}

void VictoriesActivityMgr::AddProgress() {
  data::VictoriesActivity& record = DB::VictoriesActivity();
  previousProgress_ = record.CurrentProgress();
  if (record.CurrentProgress() >= GetFullProgress()) return;
  record.SetCurrentProgress(record.CurrentProgress() + 1);
  engine::Service<data::AnalyticsPort>().Activity_Victories_Victory(record.CurrentProgress(),
                                                                     record.HighestVictoryNum());
}

void VictoriesActivityMgr::ResetProgress() {
  data::VictoriesActivity& record = DB::VictoriesActivity();
  if (record.CurrentProgress() >= GetFullProgress()) return;
  // Sent before the streak is cleared, so that it carries the length that was lost. A streak at
  // the goal never gets here.
  engine::Service<data::AnalyticsPort>().Activity_Victories_Fail(record.CurrentProgress(), record.HighestVictoryNum());
  record.SetCurrentProgress(0);
}

// Guards the index shared by the group and the stored list; GetRewardInfos reads the list only
// after this passes.
bool VictoriesActivityMgr::ChestsFit(const VictoriesActivityConfigProcessed::Group& group) {
  const std::size_t stored = static_cast<std::size_t>(DB::VictoriesActivity().ReceivedChests().Count());
  if (stored == group.size()) return true;
  // Before the first event there is nothing to fit.
  if (StartTime() != 0 && !std::exchange(misfitLogged_, true))
    engine::Log::Error("VictoriesActivity.receivedChests holds " + std::to_string(stored) + " entries for a group of " +
                       std::to_string(group.size()) + ": no chest until the next event");
  return false;
}

std::vector<VictoriesActivityRewardInfo> VictoriesActivityMgr::GetRewardInfos(int groupIndex) {
  std::vector<VictoriesActivityRewardInfo> infos;
  const auto* group = Table()->GetGroup(groupIndex);
  if (!group || !ChestsFit(*group)) return infos;
  const data::VictoriesActivity& record = DB::VictoriesActivity();
  const std::vector<int> received = record.ReceivedChests();
  for (std::size_t i = 0; i < group->size(); ++i) {
    const VictoriesActivity* row = (*group)[i];
    // 0 is locked, 1 ready, 2 received: with a best streak of 4, a chest at 5 gives 0, and one at
    // 2 gives 1 or 2 by its mark.
    const int state = record.HighestVictoryNum() < row->Condition ? 0 : received[i] == 1 ? 2 : 1;
    infos.push_back({row, state});
  }
  return infos;
}

std::vector<std::pair<int, const VictoriesActivity*>> VictoriesActivityMgr::GetNoReceiveRewardCfg(int groupIndex) {
  std::vector<std::pair<int, const VictoriesActivity*>> ready;
  const std::vector<VictoriesActivityRewardInfo> infos = GetRewardInfos(groupIndex);
  for (std::size_t i = 0; i < infos.size(); ++i)
    if (infos[i].rewardState == 1) ready.emplace_back(static_cast<int>(i), infos[i].cfg);
  return ready;
}

// An id of -1 takes every ready chest; an id that is not ready gives an empty map. The bag is not
// touched here: the caller gets the sums per prop. The status is not checked, so chests can still
// be taken after the end, until ResetData replaces them.
data::IntMap VictoriesActivityMgr::Receive(int id) {
  data::VictoriesActivity& record = DB::VictoriesActivity();
  std::vector<int> received = record.ReceivedChests().Get();
  data::IntMap rewards;
  for (const auto& [position, row] : GetNoReceiveRewardCfg(record.GroupIndex())) {
    if (id != -1 && row->Id != id) continue;
    received[static_cast<std::size_t>(position)] = 1;
    for (const auto& [prop, count] : row->Reward) rewards[prop] += count;
  }
  if (received != record.ReceivedChests().Get()) record.ReceivedChests().Set(received);
  return rewards;
}

bool VictoriesActivityMgr::HasGetAllChests() const {
  const std::vector<int> received = DB::VictoriesActivity().ReceivedChests().Get();
  // An empty list gives true.
  return std::none_of(received.begin(), received.end(), [](int mark) { return mark == 0; });
}

int VictoriesActivityMgr::JudgeAutoEject() {
  RefreshActivityStatus();
  const data::VictoriesActivity& record = DB::VictoriesActivity();
  // The pop flags are only read here, so the answer stays 1 or 2 until they are set elsewhere;
  // ready chests give 3 only when neither window is due.
  if (status_ == VictoriesActivityState::BeforeStarting && !record.WindowPopPreStart()) return 1;
  if (status_ == VictoriesActivityState::Starting && !record.WindowPopStarted()) return 2;
  return GetNoReceiveRewardCfg(record.GroupIndex()).empty() ? 0 : 3;
}

}  // namespace activities
