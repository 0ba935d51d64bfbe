/*
 * Decides when a level wheel is due and runs its draws, with its lasting state in DB::Turntable
 * and its rules in three config tables that InitData loads. A wheel is due once the levels passed
 * since the stored mark reach the current row's LevelCount; OnTurntableShow then moves the mark
 * and the row on. For spins, one vector from MakeItemInfos serves RandomAreaByRule, GrantArea and
 * SetRewardItemSelect, and the last of these marks the win and shifts weights in it. Completing a
 * group, or reaching the limit of openings, resets the wheel.
 */
#include "activities/turntable/turntable_manager.h"

#include <algorithm>
#include <cstdlib>

#include "activities/common/activity_clock.h"
#include "activities/common/shared_draw.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "data/records/turntable.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/time/time_utils.h"

namespace activities {

using data::DB;
using foundation::TimeUtils;

void TurntableManager::InitData() {
  const_ = data::ConfigManager::GetConfig<LevelTurntableConst>();
  levels_ = data::ConfigManager::GetConfig<LevelTurntableConfig>();
  rewards_ = data::ConfigManager::GetConfig<LevelTurntableRewardConfig>();
  // A level mark that could not be read is the highest passed level, as though a wheel had just opened there: the
  // levels already passed open no wheel again.
  DB::Turntable().TakePeriod("lastOpenTurntableLevel", DB::User().MaxPassedLevel());
  CheckSameDay();
}

// Not a pure read: an id below 1 is stored as 1, and an id without a row moves the record on to
// another.
const LevelTurntable* TurntableManager::GetCurrentLevelTurntable() {
  if (!levels_) return nullptr;
  data::Turntable& record = DB::Turntable();
  if (record.CurrentTurntableLevelId() < 1) record.SetCurrentTurntableLevelId(1);
  if (const LevelTurntable* row = levels_->FindRow(record.CurrentTurntableLevelId())) return row;
  return GetNextLevelTurntable();
}

const LevelTurntable* TurntableManager::GetNextLevelTurntable() {
  if (!levels_) return nullptr;
  data::Turntable& record = DB::Turntable();
  const int fixId = const_ ? const_->TurntableFixId : 0;
  // With TurntableFixId 5, id 4 moves to 5 in order; from 5 on, 6 is past the limit and the next
  // id is drawn among the rows from 5 up, so the same one can come again.
  int id = record.CurrentTurntableLevelId() + 1;
  if (id > fixId) {
    std::vector<int> drawable;
    for (const LevelTurntable& row : levels_->Rows())
      if (row.Id >= fixId) drawable.push_back(row.Id);
    if (drawable.empty()) {
      engine::Log::Error("LevelTurntable: no row at or past TurntableFixId " + std::to_string(fixId) +
                         "; no wheel is due");
      return nullptr;
    }
    id = DrawShared(drawable);
  }
  record.SetCurrentTurntableLevelId(id);
  return levels_->GetRowData(id);
}

TurntableManager::LevelProgress TurntableManager::GetCurrentLevelProgress() {
  const LevelTurntable* row = GetCurrentLevelTurntable();
  // With the mark at 10, 13 levels passed and a LevelCount of 5, this gives 3 of 5.
  return {DB::User().MaxPassedLevel() - DB::Turntable().LastOpenTurntableLevel(), row ? row->LevelCount : 0};
}

bool TurntableManager::CheckLevelProgressComplete() {
  // Without a row the maximum is 0, which a progress of 0 would already meet, so the row is tested
  // first.
  if (!GetCurrentLevelTurntable()) return false;
  const LevelProgress progress = GetCurrentLevelProgress();
  return progress.currentCount >= progress.maxCount;
}

int TurntableManager::FreeTimes() const { return const_ ? const_->TurntableFreeTimesOnce : 0; }

int TurntableManager::AdTimes() const {
  if (!const_) return 0;
  if (const_->TurntableADTimesOneDay < 0) return std::max(0, const_->TurntableADTimesOnce);
  // A cap of 5 with 4 watched and 2 per opening leaves one. With 7 watched the rest is -2, raised
  // to 0.
  const int leftToday = const_->TurntableADTimesOneDay - DB::Turntable().WatchAdTimesOneDay();
  return std::max(0, std::min(leftToday, const_->TurntableADTimesOnce));
}

std::vector<const LevelTurntableReward*> TurntableManager::GetCurrentGroupRewardConfigs() {
  std::vector<const LevelTurntableReward*> rows;
  if (!rewards_) return rows;
  if (DB::Turntable().CurrentGroupId() <= 0) ResetTurntableRewardGroup();
  for (const LevelTurntableReward& row : rewards_->Rows())
    if (row.GroupId == DB::Turntable().CurrentGroupId()) rows.push_back(&row);
  return rows;
}

std::vector<TurntableManager::TurntableItemInfo> TurntableManager::MakeItemInfos() {
  std::vector<TurntableItemInfo> items;
  // Sector numbers follow the table order of the group's rows. The weights come fresh from the
  // table, so shares handed on by SetRewardItemSelect last only as long as the caller's vector.
  const auto& won = DB::Turntable().CurrentGetRewardIds();
  for (const LevelTurntableReward* row : GetCurrentGroupRewardConfigs())
    items.push_back({static_cast<int>(items.size()) + 1, row->FreeWeight, row->AdWeight, won.Contains(row->Id), row});
  return items;
}

void TurntableManager::CheckSameDay() {
  if (ActivityClock::IsPending()) return;
  data::Turntable& record = DB::Turntable();
  // Local-clock epoch seconds: whole days of them are local dates. Only a later day starts the count again, so a
  // date set back keeps the day's videos.
  const int64_t today = TimeUtils::TotalSeconds(ActivityClock::LocalNow());
  // A stored day that could not be read is today: the videos watched in it stay watched.
  record.TakePeriod("dailyInitTime", today);
  // Division drops the time of day: 23:59 and 00:01 two minutes later give different day numbers.
  if (record.DailyInitTime() > 0 &&
      record.DailyInitTime() / TimeUtils::SecondsPerDay >= today / TimeUtils::SecondsPerDay)
    return;
  record.SetDailyInitTime(today);
  record.SetWatchAdTimesOneDay(0);
}

void TurntableManager::OnTurntableShow() {
  CheckSameDay();
  data::Turntable& record = DB::Turntable();
  record.SetShowTimes(record.ShowTimes() + 1);
  // With a maximum of 3, the fourth opening resets the wheel and itself counts as the first.
  if (const_ && record.ShowTimes() > const_->TurntableMaxUseTimes) {
    ResetTurntable();
    record.SetShowTimes(1);
  }
  // The mark grows by the row's count, not up to the passed level, so surplus levels carry over:
  // mark 10, count 5 and 17 passed leave 2 towards the next wheel. This must precede the move to
  // the next row, which replaces the stored id.
  if (const LevelTurntable* row = GetCurrentLevelTurntable())
    record.SetLastOpenTurntableLevel(record.LastOpenTurntableLevel() + row->LevelCount);
  GetNextLevelTurntable();
  foundation::EventDispatcher::DispatchEvent<LevelTurntableOpenEvent>(this);
}

void TurntableManager::ResetTurntableRewardGroup() {
  if (!rewards_) return;
  std::vector<int> groups;
  for (const LevelTurntableReward& row : rewards_->Rows())
    if (std::ranges::find(groups, row.GroupId) == groups.end()) groups.push_back(row.GroupId);
  // The running group is left out unless it is the only one, so the new group differs whenever
  // there is a choice.
  if (groups.size() > 1) std::erase(groups, DB::Turntable().CurrentGroupId());
  if (groups.empty()) return;
  DB::Turntable().SetCurrentGroupId(DrawShared(groups));
}

void TurntableManager::ResetTurntable() {
  data::Turntable& record = DB::Turntable();
  record.SetShowTimes(0);
  // Flips between looks 0 and 1: 0 - 1 gives 1 without its sign, 1 - 1 gives 0.
  record.SetCurrentSkinId(std::abs(record.CurrentSkinId() - 1));
  record.CurrentGetRewardIds().Set({});
  ResetTurntableRewardGroup();
}

int TurntableManager::RandomAreaByRule(bool isAd, const std::vector<TurntableItemInfo>& itemInfos) const {
  std::vector<const TurntableItemInfo*> open;
  int total = 0;
  for (const TurntableItemInfo& item : itemInfos) {
    if (item.isSelect) continue;
    open.push_back(&item);
    total += std::max(0, isAd ? item.adWeight : item.freeWeight);
  }
  if (open.empty()) return 0;
  if (total <= 0) {
    engine::Log::Error("LevelTurntableReward: every open sector weighs 0; the first one wins");
    return open.front()->areaId;
  }
  // The first running sum above r.
  const int r = engine::Engine::Current().SharedRandom().Range(0, total);
  // Open weights 10, 30 and 60 with r at 35: the sums run 10, 40, and the second sector wins.
  int sum = 0;
  for (const TurntableItemInfo* item : open) {
    sum += std::max(0, isAd ? item->adWeight : item->freeWeight);
    if (sum > r) return item->areaId;
  }
  return open.back()->areaId;
}

int TurntableManager::GrantArea(int areaId, const std::vector<TurntableItemInfo>& itemInfos) const {
  if (itemInfos.empty()) return 0;
  const TurntableItemInfo& item = itemInfos[std::clamp(areaId, 1, static_cast<int>(itemInfos.size())) - 1];
  const data::IntList& rewards = item.reward->Rewards;
  if (rewards.size() < 2) return 0;
  const auto id = static_cast<data::PropID>(rewards[0]);
  // Read ahead of Modify, since the caller gets the count before the grant.
  const int before = DB::Bag().GetProp(id);
  DB::Bag().Modify(id, rewards[1], kSign, false);
  return before;
}

bool TurntableManager::SetRewardItemSelect(int index, std::vector<TurntableItemInfo>& itemInfos) {
  if (index < 0 || index >= static_cast<int>(itemInfos.size()) || itemInfos[index].isSelect) return false;
  TurntableItemInfo& won = itemInfos[index];
  DB::Turntable().CurrentGetRewardIds().Add(won.reward->Id);
  won.isSelect = true;
  std::vector<TurntableItemInfo*> receivers;
  for (TurntableItemInfo& item : itemInfos)
    if (!item.isSelect && item.reward->IsFixWeight != 1) receivers.push_back(&item);
  if (!receivers.empty()) {
    // A won weight of 100 over three receivers gives 33 each, the remainder being dropped. The
    // share is taken from the row's table weight, and rows with IsFixWeight 1 receive none.
    const int n = static_cast<int>(receivers.size());
    for (TurntableItemInfo* item : receivers) {
      item->freeWeight += won.reward->FreeWeight / n;
      item->adWeight += won.reward->AdWeight / n;
    }
  }
  if (std::ranges::any_of(itemInfos, [](const TurntableItemInfo& item) { return !item.isSelect; })) return false;
  // The record now holds a newly drawn group, while the caller's vector still lists the old one.
  ResetTurntable();
  return true;
}

void TurntableManager::AddWatchedVideo() {
  DB::Turntable().SetWatchAdTimesOneDay(DB::Turntable().WatchAdTimesOneDay() + 1);
}

}  // namespace activities
