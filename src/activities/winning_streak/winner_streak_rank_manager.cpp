/*
 * Runs the medal ranking season against computed rivals. The season lives in one saved record
 * whose State is a set of flags, leading from preview or waiting for activation through activated
 * and waiting for the end to ended. UpdateActivityState moves it along, and wins, failures and the
 * tip check call it first so that they see the current season. Rival medals come from random
 * streams seeded by the season's start, the user id and the progress made, so equal inputs give
 * equal results. Changes go straight into the record and last only once Save is called.
 */
#include "activities/winning_streak/winner_streak_rank_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activities/common/activity_clock.h"
#include "activities/common/activity_math.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/winning_streak_rank.h"
#include "data/store/assemble_db.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/create_reward_dialog.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/services.h"
#include "foundation/time/time_utils.h"

namespace activities {
namespace {

using data::DB;
using foundation::DateTime;
using foundation::TimeUtils;

data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }
DateTime Now() { return ActivityClock::LocalNow(); }

// Gives nothing when the text does not fit the full time format, so every caller has to test the
// result.
std::optional<DateTime> ReadTime(const std::string& text) {
  return DateTime::TryParseExact(text, TimeUtils::TimeFormatFull, foundation::DateTimeKind::Local);
}

// Cuts the fraction off towards zero: 1.9 seconds count as 1.
int64_t WholeSeconds(foundation::TimeSpan span) { return span.Ticks() / foundation::TimeSpan::TicksPerSecond; }

// (id, medals) pairs, most medals first; ties keep id order.
std::vector<std::pair<int, int>> OpponentsByMedals(const data::WinningStreakRankingData& data) {
  std::vector<std::pair<int, int>> opponents(data.AIsMedals.begin(), data.AIsMedals.end());
  std::ranges::stable_sort(opponents, [](const auto& a, const auto& b) { return a.second > b.second; });
  return opponents;
}

}  // namespace

// The order matters: both repairs read the tables, and a rebuilt start time feeds SeasonSeed,
// which RebuildLost uses to grow rivals again.
void WinnerStreakRankManager::InitData() {
  using data::ConfigManager;
  const_ = ConfigManager::GetConfig<WinningStreakConst>();
  rewardConfig_ = ConfigManager::GetConfig<WinningStreakRankingRewardConfig>();
  nameConfig_ = ConfigManager::GetConfig<RankAIPlayerNameConfig>();
  fixedConfig_ = ConfigManager::GetConfig<WinningStreakRankingAIFixedGrowthDataConfig>();
  specialConfig_ = ConfigManager::GetConfig<WinningStreakRankingAISpecialGrowthDataConfig>();
  if (RebuildTimes()) Save();
  RebuildLost();
}

// Without a loaded config the callers get default values. The fallback is static, so the returned
// reference stays valid.
const WinningStreakConst& WinnerStreakRankManager::Const() const {
  static const WinningStreakConst kEmpty{};
  return const_ ? *const_ : kEmpty;
}

// Hands out the live record for writing even though the method is const; a change is kept only
// after Save.
data::WinningStreakRankingData& WinnerStreakRankManager::Data() const {
  return DB::WinningStreakRank().WinningStreakRankingData();
}

void WinnerStreakRankManager::Save() const { DB::WinningStreakRank().SaveData(); }

// A season starts at the moment of the call and not at midnight: with 86400 seconds for today's
// weekday, a call at 15:00 gives an end at 15:00 tomorrow. The first entry for the weekday
// decides. On false both times equal now.
bool WinnerStreakRankManager::AnalyzeActivityTime(DateTime& startTime, DateTime& endTime) const {
  const DateTime now = Now();
  startTime = endTime = now;
  for (const auto& [day, seconds] : Const().ActivityTime)
    if (day == now.DayOfWeek()) {
      if (seconds <= 0) {
        engine::Log::Error("WinningStreakConst ActivityTime: a season length of 0 or less opens nothing");
        return false;
      }
      endTime = now.AddSeconds(seconds);
      return true;
    }
  return false;
}

// With several flags combined, one of them being set is enough.
bool WinnerStreakRankManager::IsHasState(int state) const { return (Data().State & state) != 0; }

// Callers that change several flags in a row pass false for isSave and save once at the end.
void WinnerStreakRankManager::AddActivityState(int state, bool isSave) {
  Data().State |= state;
  if (isSave) Save();
}

void WinnerStreakRankManager::RemoveActivityState(int state, bool isSave) {
  // None stands for the whole set: it clears every flag, while other values clear only their own
  // bits.
  Data().State = state == ActivityState::None ? 0 : Data().State & ~state;
  if (isSave) Save();
}

void WinnerStreakRankManager::EnterEndedState() {
  // An assignment, so all other flags go too. With Started gone, a later UpdateActivityState may
  // open a new season.
  Data().State = ActivityState::Ended;
  Save();
}

// Once a dialog has been shown, the request to return to the main scene for it is dropped as well.
// The comparison is exact, so pass one flag at a time.
void WinnerStreakRankManager::CompletedConsumeState(int state) {
  if (state == ActivityState::PopActivityEndDialog)
    RemoveActivityState(ActivityState::InGameActivityEndReturnMainScene);
  if (state == ActivityState::PopActivationDialog)
    RemoveActivityState(ActivityState::InGameMeetActivityConditionsReturnMainScene);
  RemoveActivityState(state);
}

void WinnerStreakRankManager::UpdateActivityState(bool isInGame, int lv) {
  // Before the game service's clock has answered no season starts, grows or ends.
  if (ActivityClock::IsPending()) return;
  data::WinningStreakRankingData& data = Data();
  // The official level leads to activation, while the preview level alone only opens a preview of
  // the season.
  const bool official = lv >= Const().OfficiallyOpenLevel;
  const bool preview = lv >= Const().PreviewOpenLevel;
  if (Const().IsOpen != 1) {
    // A season whose end is due keeps its end dialog.
    if (IsHasState(ActivityState::Started) && !IsHasState(ActivityState::WaitingEnd)) EnterEndedState();
    return;
  }
  if (!IsHasState(ActivityState::Started)) {
    DateTime start, finish;
    if (!AnalyzeActivityTime(start, finish) || !(preview || official)) return;
    // Ended is carried over from the previous season; every other old flag is dropped.
    int state = (data.State & ActivityState::Ended) | ActivityState::Started;
    if (official) {
      if (isInGame) state |= ActivityState::InGameMeetActivityConditionsReturnMainScene;
      state |= ActivityState::PopActivationDialog | ActivityState::WaitingActivation;
    } else {
      state |= ActivityState::Preview;
    }
    const auto together = data::StorageMgr::Together();
    data.State = state;
    data.StartTime = TimeUtils::ToStringFull(start);
    data.EndTime = TimeUtils::ToStringFull(finish);
    data.MaxWinningStreakCount = data.Integral = data.Medals = data.WinningStreakCount = 0;
    data.FailLevel = data.InGameEndLevel = 0;
    data.ActivateTime.clear();
    data.LastAIAddMedalsTime.clear();
    // Must follow the assignment of StartTime, because the draw of rivals is seeded with it.
    InitAIData(data);
    Save();
    return;
  }
  // From here the season is frozen: rivals stop growing by time and the end is not handled twice.
  // Receive moves it on.
  if (IsHasState(ActivityState::WaitingEnd)) return;
  // Runs before the end check so that rivals still get the growth due up to the end when the
  // player was away at that time.
  const bool grew = AIFixedGrowth(data);
  const std::optional<DateTime> endTime = ReadTime(data.EndTime);
  if (!endTime) engine::Log::Error("WinningStreakRank.EndTime is not a time; the season ends");
  // The end itself no longer belongs to the season, and an unreadable end counts as passed.
  if (endTime && Now() < *endTime) {
    // The player reached the official level during a preview: the season goes on with its old
    // times and rivals, but now waits for activation.
    if (IsHasState(ActivityState::Preview) && official) {
      RemoveActivityState(ActivityState::Preview, false);
      if (isInGame) AddActivityState(ActivityState::InGameMeetActivityConditionsReturnMainScene, false);
      AddActivityState(ActivityState::PopActivationDialog | ActivityState::WaitingActivation, false);
      Save();
    } else if (grew) {
      Save();
    }
    return;
  }
  // Only an activated season gets an end dialog. One still in preview or waiting for activation
  // goes straight to ended.
  if (IsHasState(ActivityState::Activated)) {
    RemoveActivityState(ActivityState::InGameMeetActivityConditionsReturnMainScene | ActivityState::PopActivationDialog,
                        false);
    if (isInGame) {
      AddActivityState(ActivityState::InGameActivityEndReturnMainScene, false);
      // Remembers the level being played when the season ran out, so that its result still counts
      // through InProgressFor.
      data.InGameEndLevel = lv;
    }
    AddActivityState(ActivityState::PopActivityEndDialog | ActivityState::WaitingEnd, false);
    Save();
    return;
  }
  EnterEndedState();
}

bool WinnerStreakRankManager::IsActivityInProgress(bool isIgnoreEndLevel) const {
  if (!IsHasState(ActivityState::Activated)) return false;
  return isIgnoreEndLevel || !IsHasState(ActivityState::WaitingEnd);
}

// After the end only the level that was under way counts. If the season ended during level 57, a
// call in game with 57 still passes and one with 58 does not.
bool WinnerStreakRankManager::InProgressFor(bool isInGame, int lv) const {
  return IsActivityInProgress(isInGame && lv == Data().InGameEndLevel);
}

// Not a plain query: it uses up the flag it finds. With both flags set, two calls in a row return
// true.
bool WinnerStreakRankManager::IsReturnMainScene() {
  for (const int flag :
       {ActivityState::InGameMeetActivityConditionsReturnMainScene, ActivityState::InGameActivityEndReturnMainScene})
    if (IsHasState(flag)) {
      RemoveActivityState(flag);
      return true;
    }
  return false;
}

void WinnerStreakRankManager::Activate() {
  if (!IsHasState(ActivityState::WaitingActivation)) return engine::Log::Error("winning streak ranking activate error");
  data::WinningStreakRankingData& data = Data();
  const DateTime now = Now();
  const auto start = ReadTime(data.StartTime);
  const auto end = ReadTime(data.EndTime);
  // Both ends count as inside. With the clock outside the season or a time unreadable, the start
  // time is used as the activation.
  const bool inside = start && end && *start <= now && now <= *end;
  data.ActivateTime = inside ? TimeUtils::ToStringFull(now) : data.StartTime;
  // Rival growth is counted from this moment, so it begins at the activation.
  data.LastAIAddMedalsTime = data.ActivateTime;
  RemoveActivityState(ActivityState::WaitingActivation, false);
  AddActivityState(ActivityState::Activated, false);
  Save();
}

// Returns whether the win counted and how many medals it gave.
std::pair<bool, int> WinnerStreakRankManager::AddMedals(bool isInGame, int lv) {
  UpdateActivityState(isInGame, lv);
  data::WinningStreakRankingData& data = Data();
  // After a failure stored at level 12, a call with level 13 earns nothing and leaves the streak
  // alone.
  if (!InProgressFor(isInGame, lv) || lv == data.FailLevel + 1) return {false, 0};
  // Raised before the stage lookup, so a win is paid at the stage it reaches.
  data.WinningStreakCount = SaturatingAdd(data.WinningStreakCount, 1);
  data.MaxWinningStreakCount = std::max(data.MaxWinningStreakCount, data.WinningStreakCount);
  const int medals = StageMedals(MedalStageIndex(data.WinningStreakCount));
  data.Medals = SaturatingAdd(data.Medals, medals);
  AIFixedGrowth(data);
  // Comes after the player's medals are added, because it measures rivals against the new total.
  AISpecialGrowth(data);
  Save();
  Log().Activity_Keep_Victories_Victory(data.WinningStreakCount, data.MaxWinningStreakCount, data.Integral);
  return {true, medals};
}

void WinnerStreakRankManager::ResetWinCount(bool isInGame, int lv, const std::string& triggerPlace) {
  UpdateActivityState(isInGame, lv);
  data::WinningStreakRankingData& data = Data();
  // A second report for the same failed level is ignored, so it is neither saved nor logged again.
  if (!InProgressFor(isInGame, lv) || lv == data.FailLevel) return;
  data.FailLevel = lv;
  data.WinningStreakCount = 0;
  Save();
  Log().Activity_Keep_Victories_Reset(data.WinningStreakCount, data.MaxWinningStreakCount, triggerPlace, data.Integral);
}

void WinnerStreakRankManager::AddIntegralByUseProp() {
  // Stops as soon as the end is due, even for a level still being played. Integral matters to
  // AISpecialGrowth, where it selects how strongly rivals catch up.
  if (!IsActivityInProgress(false)) return;
  Data().Integral = SaturatingAdd(Data().Integral, Const().UsePropAddIntegral);
  Save();
}

void WinnerStreakRankManager::AddIntegralByGoldCoinRevive() {
  if (!IsActivityInProgress(false)) return;
  Data().Integral = SaturatingAdd(Data().Integral, Const().GoldCoinResurrectionAddIntegral);
  Save();
}

// Despite looking like a query, it can start, grow or end the season through the update.
bool WinnerStreakRankManager::IsShowActivityTip(bool isInGame, int lv) {
  UpdateActivityState(isInGame, lv);
  return InProgressFor(isInGame, lv) && lv != Data().FailLevel;
}

// Searches from the back for the highest stage already reached, so the stages must be listed in
// rising order. With stages from 1, 3 and 5 wins, a streak of 4 gives index 1 and a streak of 0
// gives -1.
int WinnerStreakRankManager::MedalStageIndex(int streak) const {
  const auto& stages = Const().StageCorrespondingMedal;
  for (int i = static_cast<int>(stages.size()) - 1; i >= 0; --i)
    if ((stages.begin() + i)->first <= streak) return i;
  return -1;
}

int WinnerStreakRankManager::NextWinStageIndex() const {
  // Adds one because AddMedals raises the streak before its lookup; this keeps the forecast equal
  // to the payout.
  return MedalStageIndex(SaturatingAdd(Data().WinningStreakCount, 1));
}

int WinnerStreakRankManager::StageMedals(int index) const {
  // Turns -1, meaning no stage reached, into 0 medals. The upper bound is not checked, so pass
  // only an index from MedalStageIndex.
  return index < 0 ? 0 : std::max((Const().StageCorrespondingMedal.begin() + index)->second, 0);
}

int WinnerStreakRankManager::NextWinMedals() const { return StageMedals(NextWinStageIndex()); }

std::vector<RankingData> WinnerStreakRankManager::GetRankingsData() const {
  const data::WinningStreakRankingData& data = Data();
  std::vector<RankingData> list;
  bool placed = false;
  const auto own = [&] { list.push_back({true, 0, DB::Account().GetName(), data.Medals}); };
  for (const auto& [id, medals] : OpponentsByMedals(data)) {
    // The player goes ahead of rivals with equal medals: with rivals at 30, 20 and 20 and the
    // player at 20, the player is second.
    if (!placed && medals <= data.Medals) {
      own();
      placed = true;
    }
    const RankAIPlayerName* row = nameConfig_ ? nameConfig_->FindRow(id) : nullptr;
    list.push_back({false, 0, row ? row->Name : "", medals});
  }
  // Every rival has more medals, or there are none, so the player comes last.
  if (!placed) own();
  // Places follow the position in the list, so equal medals still get different numbers.
  for (std::size_t i = 0; i < list.size(); ++i) list[i].Ranking = static_cast<int>(i) + 1;
  return list;
}

RankingData WinnerStreakRankManager::GetOwnRankingData() const {
  const data::WinningStreakRankingData& data = Data();
  // Counts only rivals with strictly more medals, which gives the same place as GetRankingsData on
  // ties.
  const auto ahead = std::ranges::count_if(data.AIsMedals, [&](const auto& ai) { return ai.second > data.Medals; });
  return {true, static_cast<int>(ahead) + 1, DB::Account().GetName(), data.Medals};
}

int WinnerStreakRankManager::GetEndTime() const {
  if (!IsHasState(ActivityState::Started)) return 0;
  const auto end = ReadTime(Data().EndTime);
  if (!end) return 0;
  // A clock set before the season's start shows no more than the season's length.
  const auto start = ReadTime(Data().StartTime);
  const DateTime from = start ? std::max(Now(), *start) : Now();
  // Rounded to whole seconds, and 0 once the end has passed.
  return static_cast<int>(std::max<double>(std::round((*end - from).TotalSeconds()), 0));
}

// Null when the table is not loaded or has no row for the place, so callers must check.
const WinningStreakRankingReward* WinnerStreakRankManager::GetRewardConfig(int ranking) const {
  return rewardConfig_ ? rewardConfig_->FindRow(ranking) : nullptr;
}

void WinnerStreakRankManager::Receive(int ranking, std::function<void()> onCompleted) {
  const WinningStreakRankingReward* row = GetRewardConfig(ranking);
  // Only a season whose end is due, so a second press grants nothing.
  if (!row || !IsHasState(ActivityState::WaitingEnd)) {
    // The callback runs even when nothing is granted, so the caller's flow does not stall.
    if (onCompleted) onCompleted();
    return;
  }
  const auto together = data::StorageMgr::Together();
  // Clears WaitingEnd before the reward is given, which is what makes a repeated call fail the
  // test above.
  EnterEndedState();
  // Granted at once and shown; the caller goes on when the dialog closes.
  const bool shown = economy::CreateRewardDialog(
      row->Rewards, {.sign = "KeepActivitesReward", .cback = [onCompleted](bool) {
                       if (onCompleted) onCompleted();
                     }});
  // Without a dialog there is no closing to wait for, so the caller goes on here.
  if (!shown && onCompleted) onCompleted();
}

void WinnerStreakRankManager::GmAddMedals(int count) {
  Data().Medals = SaturatingAdd(Data().Medals, count);
  Save();
}

// Stays the same throughout a season and differs between seasons and users. Changing how it is
// mixed changes all later rival draws of running seasons.
uint32_t WinnerStreakRankManager::SeasonSeed(const data::WinningStreakRankingData& data) const {
  uint32_t seed = 0x3EDA15u;
  seed = MixSeed(seed, data.StartTime);
  seed = MixSeed(seed, DB::Account().Userid());
  return seed;
}

void WinnerStreakRankManager::InitAIData(data::WinningStreakRankingData& data) {
  data.AIsMedals.clear();
  if (!nameConfig_) return;
  std::vector<int> ids;
  for (const RankAIPlayerName& row : nameConfig_->Rows()) ids.push_back(row.Id);
  engine::Random random(MixSeed(SeasonSeed(data), 0xD4A7u));
  // Never more than the table holds: 3 names with an AICount of 5 give 3 rivals.
  const int count = std::min(static_cast<int>(ids.size()), std::max(Const().AICount, 0));
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())));
    data.AIsMedals[ids[index]] = 0;
    // A drawn id leaves the pool, so no rival appears twice. Range leaves out its upper bound,
    // which keeps the index valid.
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// Turns the time since the last growth into steps and returns true if the record changed; saving
// is left to the caller.
bool WinnerStreakRankManager::AIFixedGrowth(data::WinningStreakRankingData& data) {
  if (!IsHasState(ActivityState::Activated)) return false;
  const auto end = ReadTime(data.EndTime);
  const auto activated = ReadTime(data.ActivateTime);
  const auto lastTime = ReadTime(data.LastAIAddMedalsTime);
  if (!end || !activated || !lastTime) return false;
  const DateTime t = std::min(Now(), *end);
  // No time has passed or the clock was set back, so the stored time stays untouched.
  if (t <= *lastTime) return false;
  int64_t f = WholeSeconds(t - *lastTime);
  const int64_t steps = StepsDue(WholeSeconds(*lastTime - *activated), f);
  // The stored time does not move here either, so short waits add up until an interval is full.
  if (steps <= 0) return false;
  // StepsDue has cut f down to the unused seconds. After 1500 seconds at an interval of 600 there
  // are 2 steps, and the stored time lies 300 seconds back, so that rest counts next time.
  const DateTime stored = t.AddSeconds(-static_cast<double>(std::max<int64_t>(0, f)));
  // The age of the season at the previous growth gives each batch its own random stream.
  const uint64_t key = static_cast<uint64_t>(WholeSeconds(*lastTime - *activated));
  data.LastAIAddMedalsTime = TimeUtils::ToStringFull(stored);
  AddAIMedals(data, static_cast<int>(std::min<int64_t>(steps, std::numeric_limits<int>::max())), key);
  return true;
}

// Takes d, the seconds from activation to the last growth, and f, the seconds since; leaves in f
// what was not used. With segments of 3600 seconds at interval 600, then an open end at 1800, d =
// 3000 and f = 4800 give 1 step for the first 600 seconds and 2 for the remaining 4200, so 3 steps
// with f = 600.
int64_t WinnerStreakRankManager::StepsDue(int64_t d, int64_t& f) const {
  const auto& segments = Const().AIScoreFixedGrowthTimeInterval;
  auto segment = segments.begin();
  for (; segment != segments.end(); ++segment) {
    // An open-ended segment holds every later moment.
    if (segment->first <= 0) {
      d = 0;
      break;
    }
    // Skips segments that were over before the last growth and makes d relative to the current
    // one.
    if (d >= segment->first) {
      d -= segment->first;
      continue;
    }
    break;
  }
  int64_t steps = 0;
  for (; segment != segments.end() && f > 0; ++segment) {
    const auto [length, interval] = *segment;
    const bool openEnded = length <= 0;
    const int64_t rest = length - d;
    const int64_t usable = openEnded ? f : std::min(rest, f);
    const int64_t n = interval > 0 ? usable / interval : 0;  // an interval of 0 or less grants no step
    steps += n;
    d = 0;
    if (openEnded || f < rest) {
      f -= n * std::max(interval, 0);
      break;
    }
    // Crossing into the next segment uses up all of this one: a rest of 1000 seconds at interval
    // 300 gives 3 steps, and the spare 100 are dropped.
    f -= rest;
  }
  return steps;
}

bool WinnerStreakRankManager::RebuildTimes() {
  data::WinningStreakRankingData& data = Data();
  if (!IsHasState(ActivityState::Started)) return false;
  const auto start = ReadTime(data.StartTime);
  const auto end = ReadTime(data.EndTime);
  // Works only with exactly one readable time. With both there is nothing to repair, and with
  // neither there is nothing to start from.
  if (start.has_value() == end.has_value()) return false;
  // A season begins on a weekday of the table and lasts that day's length: either time gives the other.
  for (const auto& [day, seconds] : Const().ActivityTime) {
    if (seconds <= 0) continue;
    // From an end, each length is tried backwards and kept if it lands on its own weekday: an end
    // on Sunday with a Friday entry of 172800 seconds gives a Friday start. The first fit wins.
    const DateTime from = start ? *start : end->AddSeconds(-static_cast<double>(seconds));
    if (from.DayOfWeek() != day) continue;
    (start ? data.EndTime : data.StartTime) = TimeUtils::ToStringFull(start ? from.AddSeconds(seconds) : from);
    engine::Log::Error("player data: the season of " +
                       data::StorageMgr::Where(DB::WinningStreakRank().Ass()->LocalKey("winningStreakRankingData")) +
                       " has its " + (start ? "end" : "start") + " rebuilt from its " + (start ? "start" : "end"));
    return true;
  }
  return false;
}

void WinnerStreakRankManager::RebuildLost() {
  const data::WinningStreakRank::Lost lost = DB::WinningStreakRank().TakeLost();
  if (!lost.Any()) return;
  data::WinningStreakRankingData& data = Data();
  if (lost.medals) {
    // At least what the season's best streak earned, win by win.
    int medals = 0;
    // With 1 medal from streak 1 and 2 medals from streak 3, a best streak of 4 gives 1 + 1 + 2 +
    // 2 = 6.
    for (int streak = 1; streak <= data.MaxWinningStreakCount; ++streak)
      medals = SaturatingAdd(medals, StageMedals(MedalStageIndex(streak)));
    data.Medals = medals;
  }
  std::vector<int> rivals = lost.rivals;
  if (lost.unnamedRivals && nameConfig_) {
    // Rivals whose ids are gone: others of the name table fill the board again.
    const auto count = static_cast<std::size_t>(std::max(Const().AICount, 0));
    for (const RankAIPlayerName& row : nameConfig_->Rows()) {
      // Surviving rivals and those to be regrown count together, so the board does not grow past
      // AICount.
      if (data.AIsMedals.size() + rivals.size() >= count) break;
      if (!data.AIsMedals.contains(row.Id) && std::ranges::find(rivals, row.Id) == rivals.end())
        rivals.push_back(row.Id);
    }
  }
  // A rival grows again by the timed growth due from the activation up to the last growth.
  const auto activated = ReadTime(data.ActivateTime);
  const auto last = ReadTime(data.LastAIAddMedalsTime);
  // If either time is unreadable the span is 0, no steps are due and the rivals come back with 0
  // medals.
  int64_t span = activated && last ? std::max<int64_t>(WholeSeconds(*last - *activated), 0) : 0;
  const int64_t steps = StepsDue(0, span);
  for (const int id : rivals) {
    // AddAIMedals grows everyone in the record it gets, so a copy holding one rival keeps the
    // others' medals as they are. The copy still carries the start time for the seed.
    data::WinningStreakRankingData alone = data;
    alone.AIsMedals = {{id, 0}};
    AddAIMedals(alone, static_cast<int>(std::min<int64_t>(steps, std::numeric_limits<int>::max())), 0);
    data.AIsMedals[id] = alone.AIsMedals[id];
  }
  engine::Log::Error("player data: the medal ranking's season is rebuilt where it could not be read: " +
                     std::to_string(rivals.size()) + " rivals from their growth" +
                     (lost.medals ? ", the player's medals from the best streak" : ""));
  Save();
}

void WinnerStreakRankManager::AddAIMedals(data::WinningStreakRankingData& data, int growthCount, uint64_t streamKey) {
  if (growthCount <= 0 || !fixedConfig_) return;
  const uint32_t seed = SeasonSeed(data);
  for (auto& [id, medals] : data.AIsMedals) {
    // Each rival has a stream of its own, so its growth does not depend on who else is on the
    // board.
    engine::Random random(MixSeed(MixSeed(seed, static_cast<uint64_t>(id)), streamKey));
    for (int step = 0; step < growthCount; ++step)
      for (const auto& row : fixedConfig_->Rows()) {
        // The lower bound is included and the upper one is not; an upper bound below 1 means no
        // limit. Medals is a reference, so a later step can fall into another row.
        if (medals < row.OwnedMinMedal || (row.OwnedMaxMedal >= 1 && medals >= row.OwnedMaxMedal)) continue;
        // A failed roll moves on to the next matching row, and the first success ends the step.
        if (random.Range(0, 101) <= row.GrowthProbability) {
          // Negative growth is raised to 0, so a step never takes medals away.
          medals = SaturatingAdd(medals, std::max(random.Range(row.GrowthMinMedal, row.GrowthMaxMedal), 0));
          break;
        }
      }
  }
}

// Lets rivals at chosen places catch up with the player, depending on the player's Integral.
void WinnerStreakRankManager::AISpecialGrowth(data::WinningStreakRankingData& data) {
  if (!specialConfig_) return;
  std::map<int, int> byPlace;
  int place = 1;
  bool placed = false;
  for (const auto& [id, medals] : OpponentsByMedals(data)) {
    if (!placed && data.Medals >= medals) {
      placed = true;
      // Leaves the player's own place out of the map. As second among three rivals, the player
      // leaves places 1, 3 and 4. The map is filled before any rival grows, so later rows still
      // use these places.
      ++place;
    }
    byPlace[place++] = id;
  }
  engine::Random random(
      MixSeed(SeasonSeed(data), static_cast<uint64_t>(data.Medals) * 7919u + data.WinningStreakCount));
  for (const auto& row : specialConfig_->Rows()) {
    const auto found = byPlace.find(row.Ranking);
    if (found == byPlace.end()) {
      engine::Log::Error("aI special growth error. no find ranking:" + std::to_string(row.Ranking) + " ai");
      continue;
    }
    // Goes from the last threshold down and uses the first one reached, so thresholds must be in
    // rising order. The decrement inside the condition lets the unsigned index stop at 0.
    for (std::size_t i = row.BehaviorIntegral.size(); i-- > 0;) {
      if (data.Integral < row.BehaviorIntegral[i]) continue;
      if (i >= row.GrowthRate.size()) break;  // a missing rate skips its threshold
      // A rate of 0.5 with 51 medals gives 25.5, rounded up to 26. A rival at 20 then lands
      // between 20 and 26, and one already at 26 or more stays put.
      const double target = std::ceil(static_cast<double>(row.GrowthRate[i]) * data.Medals);
      // Capped one below the largest int, because the draw below asks for c + 1.
      const int c = static_cast<int>(std::clamp<double>(target, 0, std::numeric_limits<int>::max() - 1));
      int& medals = data.AIsMedals[found->second];
      if (medals < c) medals = random.Range(medals, c + 1);
      break;
    }
  }
}

}  // namespace activities
