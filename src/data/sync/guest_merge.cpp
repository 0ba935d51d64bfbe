/*
 * Merges a set of online records into the local ones, with a Merge overload for each record type
 * that decides field by field: keep the larger value, fill in what is missing, or take the online
 * value. MergeGuest first hands six records over by name through OnlineToLocal, then runs the
 * overloads in a fixed order, and announces the result last. The overloads write through the
 * records' setters, so a merged field is saved as it is set.
 */
#include "data/sync/guest_merge.h"

#include <algorithm>

#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/records/all_records.h"
#include "data/sync/online_records.h"
#include "data/sync/season_merge.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"

namespace data {
namespace {

// A missing key counts as behind even for a count of 0, so the entry is still created. With 5 held
// locally, an online 8 is ahead and an online 5 is not.
bool IsBehind(const CountByName& local, const std::string& key, int count) {
  const auto entry = local.find(key);
  return entry == local.end() || entry->second < count;
}

void Merge(Bag& local, const Bag& online) {
  // Goes through the online names, so props held only locally stay. Local Money 5 and Hammer 2
  // with online Money 8 end as Money 8 and Hammer 2. Each raised count is saved as an entry of its
  // own.
  for (const auto& [name, count] : online.Prop())
    if (IsBehind(local.Prop(), name, count)) local.SetProp(name, count);
  // Only 0 counts as unset here; another local time is kept even if the online one is later.
  if (local.EnergyUnlimitedUTCTime() == 0) local.SetEnergyUnlimitedUTCTime(online.EnergyUnlimitedUTCTime());
  local.SetIsGetNoviceProp(online.IsGetNoviceProp());
}

void Merge(Account& local, const Account& online) {
  // An empty online name does not wipe the local one.
  local.SetName(online.Name().empty() ? local.Name() : online.Name());
}

// The online values are taken as a set, even where local progress is higher: separate maximums
// could pair the progress of one issue with the dates of another.
void Merge(RoadToRiches& local, const RoadToRiches& online) {
  local.SetPlayProgress(online.PlayProgress());
  local.SetIssue(online.Issue());
  local.SetStartTimestamp(online.StartTimestamp());
  local.SetEndTimestamp(online.EndTimestamp());
}

void Merge(EndlessTreasureData& local, const EndlessTreasureData& online) {
  local.SetCurrentStartTime(online.CurrentStartTime());
  local.SetCurrentEndTime(online.CurrentEndTime());
  local.SetCurrentRewardGroupId(online.CurrentRewardGroupId());
  local.SetCurrentUnlockStep(online.CurrentUnlockStep());
  local.SetIsAutoEjected(online.IsAutoEjected());
  local.SetCurrentIssues(online.CurrentIssues());
}

// Each field takes its own maximum: local Id 3 and Num 1 with online Id 2 and Num 4 give Id 3 and
// Num 4.
void Merge(Chest& local, const Chest& online) {
  local.SetId(std::max(local.Id(), online.Id()));
  local.SetNum(std::max(local.Num(), online.Num()));
  local.SetIdLv(std::max(local.IdLv(), online.IdLv()));
}

void Merge(Other& local, const Other& online) {
  local.SetPigBankGold(std::max(local.PigBankGold(), online.PigBankGold()));
  local.SetPigBankBuyCount(std::max(local.PigBankBuyCount(), online.PigBankBuyCount()));
}

void Merge(User& local, const User& online) {
  // Either side is enough to set these two flags, so a merge cannot take back what one of them
  // already has.
  local.SetAdFree(local.AdFree() || online.AdFree());
  local.SetIsPayingUsers(local.IsPayingUsers() || online.IsPayingUsers());
  local.SetFirstConsumeLv(std::max(local.FirstConsumeLv(), online.FirstConsumeLv()));
  local.SetTotalConsume(std::max(local.TotalConsume(), online.TotalConsume()));
  local.SetDifficultyLevel(std::max(local.DifficultyLevel(), online.DifficultyLevel()));
  local.SetDifficultyStage(std::max(local.DifficultyStage(), online.DifficultyStage()));
  // The extra 0 is a floor: -1 and -3 would give 0.
  local.SetSumStar(std::max({local.SumStar(), online.SumStar(), 0}));
  local.SetMaxPassedLevel(std::max(local.MaxPassedLevel(), online.MaxPassedLevel()));
  // Merged per issue, as the props are: an issue known only locally keeps its stars, and one that
  // is behind is raised to the online number.
  for (const auto& [issue, stars] : online.MonthIssueSumStar_())
    if (IsBehind(local.MonthIssueSumStar_(), issue, stars)) local.SetMonthIssueSumStar_(issue, stars);
}

void Merge(BattlePass& local, const BattlePass& online) { MergeBattlePass(local, online); }

void Merge(StarActivity& local, const StarActivity& online) {
  // The merge comes first, so that the refresh works from the merged values.
  MergeStarLeague(local, online);
  engine::Service<MergedFeaturesPort>().RefreshStarLeague();
}

void Merge(AdRewardBox& local, const AdRewardBox& online) {
  local.SetTimeStamp(online.TimeStamp());
  local.SetOpenLevel(online.OpenLevel());
  local.IdList().Set(online.IdList());
  // An empty online list has replaced the local one by now, so the feature is asked to rebuild its
  // boxes, after the other fields are in place.
  if (online.IdList().empty()) engine::Service<MergedFeaturesPort>().RebuildAdRewardBoxes();
}

void Merge(BoosterInfo& local, const BoosterInfo& online) {
  local.SetCurrentIndex(online.CurrentIndex());
  local.SetIsShowGuide(online.IsShowGuide());
  local.SetUnlimitedTime(online.UnlimitedTime());
  local.SetExtraTimeIsUsing(online.ExtraTimeIsUsing());
  local.SetVictoryPoint(online.VictoryPoint());
  local.SetShoppingCartIsUsing(online.ShoppingCartIsUsing());
  local.SetStarDoubleIsUsing(online.StarDoubleIsUsing());
}

void Merge(WinningStreakRank& local, const WinningStreakRank& online) {
  local.SetWinningStreakRankingData(online.WinningStreakRankingData());
}

// The fold over the comma operator runs left to right, so records are merged in the order of the
// arguments. Each local record selects its online counterpart and, by its type, the Merge
// overload.
template <class... T>
void MergeInOrder(const OnlineRecords& online, T&... local) {
  (Merge(local, online.Of(local)), ...);
}

}  // namespace

void MergeGuest(const OnlineRecords& online) {
  for (const char* name : {"Tmp", "Track", "Turntable", "UserLevel", "SpecialBlockData", "VictoriesActivity"})
    online.OnlineToLocal(name);
  MergeInOrder(online, DB::Bag(), DB::Account(), DB::RoadToRiches(), DB::EndlessTreasureData(), DB::Chest(),
               DB::Other(), DB::User(), DB::BattlePass(), DB::StarActivity(), DB::AdRewardBox(), DB::BoosterInfo(),
               DB::WinningStreakRank());
  // Sent after the last merge, so listeners do not see a half-merged set of records.
  foundation::DispatcherMgr::Emit("AccountDataSynced");
}

}  // namespace data
