/*
 * Runs a recurring league that ranks the player's stars against simulated opponents. InitData
 * binds the tables, and UpdateRankConfig then picks the rows of the stored rank. RefreshActivity
 * compares the schedule with the stored season and starts the next one, SpawnPlayer stores its
 * opponents, and ChangePlayerInfo grows their points by the time passed and sorts the board.
 * SettleAccounts pays the reward and moves the rank. Progress lives in the DB::StarActivity()
 * record, from which players_ and myPlace_ are rebuilt.
 */
#include "activities/star_league/star_activity_manager.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "activities/common/activity_clock.h"
#include "activities/common/activity_math.h"
#include "activities/star_league/star_activity_http_manager.h"
#include "data/config/activity_info_config.h"
#include "data/config/config_manager.h"
#include "data/config/data_cfg.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "economy/rewards/reward_manager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/services.h"
#include "shell/ui/pop_dialog_manager.h"

namespace activities {
namespace {

using data::DB;

data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

}  // namespace

void StarActivityManager::InitData() {
  using data::ConfigManager;
  const_ = ConfigManager::GetConfig<StarActivityConst>();
  rankConfig_ = ConfigManager::GetConfig<StarActivityRankConfig>();
  limitConfig_ = ConfigManager::GetConfig<StarActivityRankLimitConfig>();
  rewardConfig_ = ConfigManager::GetConfig<StarActivityRewardConfig>();
  pointAddConfig_ = ConfigManager::GetConfig<StarActivityPointAddConfig>();
  // These point into the tables bound above, so they are dropped with each new binding. The next
  // UpdateRankConfig then counts as a first selection.
  rankRow_ = nullptr;
  limitRow_ = nullptr;
  rewardRow_ = nullptr;
  schedule_.reset();
  continuedTime_ = 0;
  toggle_ = false;
  players_.clear();
  rankInfoList_.clear();
  if (const auto* table = ConfigManager::GetConfig<data::ActivityInfoConfig>())
    if (const data::ActivityInfo* row = table->GetRowData(data::ActivityInfo::kStarLeague)) {
      schedule_.emplace(*row);
      unlockLevel_ = row->UnlockLevel;
      toggle_ = row->Toggle == 1;
      continuedTime_ = row->ContinuedTime;
    }
  // Rows (1,1), (1,2), (1,3) and (2,1) give {1: 3, 2: 1}. RankUp and RankDown take the count as
  // the highest small rank, so small ranks have to run from 1 without gaps.
  rankInfo_.clear();
  if (rankConfig_)
    for (const StarActivityRank& row : rankConfig_->Rows()) ++rankInfo_[row.BigRankId];
}

void StarActivityManager::UpdateRankConfig() {
  if (!rankConfig_) return;
  auto& league = DB::StarActivity();
  // A stored rank without a row keeps the row already held. The table's first row serves only when
  // none is held, and an empty table leaves the pointer as it was.
  const auto select = [&](const auto* table, auto*& current, const char* error) {
    if (!table) return;
    for (const auto& row : table->Rows())
      if (row.BigRankId == league.RankLevelBig() && row.SmallRankId == league.RankLevelSmall()) {
        current = &row;
        return;
      }
    if (current || table->Rows().empty()) return;
    engine::Log::Error(error);
    current = &table->Rows().front();
  };
  const StarActivityRank* before = rankRow_;
  select(rankConfig_, rankRow_, "Can`t find current RankInfo In StarActivityRankConfig");
  // On a first selection the fallback row's rank goes back into the record. This has to precede
  // the two calls below, which read the rank from the record again.
  if (!before && rankRow_ &&
      (rankRow_->BigRankId != league.RankLevelBig() || rankRow_->SmallRankId != league.RankLevelSmall())) {
    league.SetRankLevelBig(rankRow_->BigRankId);
    league.SetRankLevelSmall(rankRow_->SmallRankId);
  }
  select(limitConfig_, limitRow_, "Can`t find current RankInfo In StarActivityRankLimitConfig");
  select(rewardConfig_, rewardRow_, "Can`t find current RankInfo In StarActivityReward");
}

StarActivityManager::Issue StarActivityManager::CalculateCurrentIssue() const {
  if (!schedule_) return {};
  const data::ActivityPeriod period = schedule_->At(ActivityClock::LocalNow());
  if (!period.started) return {};
  return {.number = period.number, .passedSeconds = period.secondsInto};
}

// With checkTime false this asks whether the league exists for the player: configured, switched
// on, unlocked and past its first start. With true the recorded season must also be the current
// one, still be running and have its opponents.
bool StarActivityManager::IsActivityOpen(bool checkTime) const {
  if (!const_ || !schedule_ || !toggle_) return false;
  if (DB::User().MaxPassedLevel() < unlockLevel_) return false;
  if (ActivityClock::LocalNow() < schedule_->Start() || schedule_->PeriodSeconds() <= 0) return false;
  if (!checkTime) return true;
  const auto& league = DB::StarActivity();
  const Issue issue = CalculateCurrentIssue();
  return issue.number == league.CurrentIssues() && issue.passedSeconds <= ContinuedTime() && league.IsGetServerData();
}

int64_t StarActivityManager::GetRemainingTime() const {
  if (!IsActivityOpen(true)) return 0;
  return std::max<int64_t>(ContinuedTime() - CalculateCurrentIssue().passedSeconds, 0);
}

bool StarActivityManager::IsGetJoinReward() const { return DB::StarActivity().IsGetJoinReward(); }
int StarActivityManager::BigRankLevel() const { return DB::StarActivity().RankLevelBig(); }
int StarActivityManager::SmallRankLevel() const { return DB::StarActivity().RankLevelSmall(); }
int StarActivityManager::CurrentIssue() const { return DB::StarActivity().CurrentIssues(); }
bool StarActivityManager::IsAutoEjectedDialog() const { return DB::StarActivity().IsAutoEjectedDialog(); }
int StarActivityManager::PlayerNumber() const { return const_ ? const_->StarActivityPlayerNumber : 0; }

void StarActivityManager::RefreshActivity(bool showEnding) {
  // Before the game service's clock has answered no season ends or starts.
  if (!IsActivityOpen(false) || ActivityClock::IsPending()) return;
  const Issue issue = CalculateCurrentIssue();
  auto& league = DB::StarActivity();
  // A stored season that could not be read is the current one: its stars stay, and its join reward and
  // settlement are not granted again.
  league.TakePeriod("currentIssues", issue.number);
  // A clock behind the record starts and ends nothing.
  if (issue.number < league.CurrentIssues()) return;
  const bool running = issue.passedSeconds <= ContinuedTime();
  // A joined season that is over but unsettled holds back the next one, whether or not the ending
  // box is queued. StartNewIssues would wipe the stars and opponents that the settlement rests on.
  const bool over = IsRecordedSeasonOver();
  if (over && league.IsGetJoinReward() && !league.IsGetReward()) {
    if (showEnding && openEndingBox) shell::PopDialogManager::Push(openEndingBox, false);
    return;
  }
  // In the pause between two seasons the old record stays. StartNewIssues goes first because
  // ApplyRandomName does nothing while the old season's IsGetServerData is still set.
  if (issue.number != league.CurrentIssues() && running) {
    StartNewIssues();
    StarActivityHttpManager::Instance().ApplyRandomName(PlayerNumber() - 1);
    return;
  }
  if (issue.number == league.CurrentIssues() && running && !league.IsGetServerData())
    StarActivityHttpManager::Instance().ApplyRandomName(PlayerNumber() - 1);
}

bool StarActivityManager::IsRecordedSeasonOver() const {
  const Issue issue = CalculateCurrentIssue();
  const int recorded = DB::StarActivity().CurrentIssues();
  return recorded >= 0 && (issue.number != recorded || issue.passedSeconds > ContinuedTime());
}

void StarActivityManager::StartNewIssues() {
  auto& league = DB::StarActivity();
  {
    const auto together = data::StorageMgr::Together();
    league.SetCurrentIssues(static_cast<int>(CalculateCurrentIssue().number));
    league.SetIsAutoEjectedDialog(false);
    league.SetStarCount(0);
    // -1 marks that no growth tick has been applied yet, which ChangePlayerInfo treats as the
    // first advance.
    league.SetAddPointTime(-1);
    league.SetIsGetReward(false);
    league.SetIsGetServerData(false);
    league.SetIsGetJoinReward(false);
    league.Players().Clear();
  }
  players_.clear();
  Log().Star_League_Open();
}

void StarActivityManager::CheckIsOpenStarActivityView() {
  // Refreshing first makes the flags below those of the current season. A season just started
  // stays closed here until its opponents are stored.
  RefreshActivity(false);
  if (IsActivityOpen(true) && !IsGetJoinReward() && !IsAutoEjectedDialog() && openActivationBox)
    shell::PopDialogManager::Push(openActivationBox, true);
}

void StarActivityManager::AlreadyOpenStarActivityView() { DB::StarActivity().SetIsAutoEjectedDialog(true); }

void StarActivityManager::ActivationActivity() {
  Log().Star_League_Activate();
  DB::StarActivity().SetIsGetJoinReward(true);
  ChangePlayerInfo();
}

void StarActivityManager::AddPoint(int addCount) {
  if (addCount <= 0 || !IsActivityOpen(true) || !IsGetJoinReward()) return;
  auto& league = DB::StarActivity();
  league.SetStarCount(SaturatingAdd(league.StarCount(), addCount));
}

std::optional<StarActivityPlayerInfo> StarActivityManager::GetMyRankInfo() {
  if (players_.empty()) {
    SortPlayer();
    UpdatePlayerList();
    ChangePlayerInfo();
  }
  for (const StarActivityPlayerInfo& row : players_)
    if (row.IsMySelf) return row;
  return std::nullopt;
}

const std::vector<StarActivityPlayerInfo>& StarActivityManager::GetPlayerList() {
  rankInfoList_.clear();
  const int up = const_ ? const_->StarActivityRankLevelUp : 0;
  const int down = const_ ? const_->StarActivityRankReduce : 0;
  const auto separator = [&](ScrollType type) {
    StarActivityPlayerInfo row;
    row.Type = type;
    rankInfoList_.push_back(std::move(row));
  };
  // The lines lie after the last promoted place and before the first demoted one, which settling puts at
  // `down` unless that place is promoted.
  const int firstDemoted = std::max(down, up + 1);
  // With 20 rows, up 5 and down 16, UpTip follows place 5 and LowerTip precedes place 16, which
  // makes 22 entries. An entry's index therefore does not tell its place.
  for (std::size_t i = 0; i < players_.size(); ++i) {
    StarActivityPlayerInfo row = players_[i];
    const int place = static_cast<int>(i) + 1;
    if (place == firstDemoted) separator(ScrollType::LowerTip);
    row.SetRankLevel(place, rewardRow_);
    rankInfoList_.push_back(std::move(row));
    if (place == up) separator(ScrollType::UpTip);
  }
  return rankInfoList_;
}

void StarActivityManager::SettleAccounts(const StarActivityPlayerInfo& rankInfo) {
  auto& league = DB::StarActivity();
  // Only a recorded season that is over and unsettled: a second press, or one after the next season began,
  // grants nothing.
  if (league.IsGetReward() || ActivityClock::IsPending() || !IsRecordedSeasonOver()) return;
  Log().Star_League_Reward(rankInfo.RankLevel());
  {
    const auto together = data::StorageMgr::Together();
    // Set before RefreshActivity runs below, which would otherwise stop at the unsettled season
    // and not start the next.
    league.SetIsGetReward(true);
    if (rankInfo.RewardsInfo())
      economy::RewardManager::Instance().GetRewardByDictionary(*rankInfo.RewardsInfo(), "StarRankReward");
    // Promotion is tested first and wins where the bounds overlap. With up 5 and down 16, place 5
    // rises, places 6 to 15 keep their rank and place 16 falls.
    const int up = const_ ? const_->StarActivityRankLevelUp : 0;
    const int down = const_ ? const_->StarActivityRankReduce : 0;
    if (rankInfo.RankLevel() <= up)
      RankUp();
    else if (rankInfo.RankLevel() >= down)
      RankDown();
  }
  // RankUp and RankDown change only the record, so the rows are chosen again here. Do not read
  // rankInfo past this point: RefreshActivity can clear players_, where a caller's row may live.
  UpdateRankConfig();
  RefreshActivity(false);
}

// With 3 small ranks in big rank 1, 1/2 becomes 1/3 and 1/3 becomes 2/1; the last small rank of
// the highest big rank stays. BigRankCount() serves as the highest big rank, which needs them
// numbered from 1 without gaps.
void StarActivityManager::RankUp() {
  auto& league = DB::StarActivity();
  const auto count = rankInfo_.find(league.RankLevelBig());
  if (count == rankInfo_.end()) return engine::Log::Error("StarActivityRankConfig Has Worry Info!!");
  if (league.RankLevelSmall() < count->second) return league.SetRankLevelSmall(league.RankLevelSmall() + 1);
  if (league.RankLevelBig() < BigRankCount()) {
    league.SetRankLevelBig(league.RankLevelBig() + 1);
    league.SetRankLevelSmall(1);
  }
}

// The steps of RankUp reversed: 2/1 becomes 1/3 when big rank 1 has 3 small ranks, and 1/1 is the
// floor.
void StarActivityManager::RankDown() {
  auto& league = DB::StarActivity();
  if (!rankInfo_.contains(league.RankLevelBig())) return engine::Log::Error("StarActivityRankConfig Has Worry Info!!");
  if (league.RankLevelSmall() != 1) return league.SetRankLevelSmall(league.RankLevelSmall() - 1);
  if (league.RankLevelBig() == 1) return;
  league.SetRankLevelBig(league.RankLevelBig() - 1);
  const auto lower = rankInfo_.find(league.RankLevelBig());
  if (lower == rankInfo_.end()) return engine::Log::Error("StarActivityRankConfig Has Worry Info!!");
  league.SetRankLevelSmall(lower->second);
}

void StarActivityManager::SortPlayer() {
  auto& league = DB::StarActivity();
  const auto& stored = std::as_const(league).Players();
  // A board shorter than PlayerNumber() is built again from the record, which is how it picks up
  // opponents stored after it was first built. A full one only has its points refreshed.
  if (static_cast<int>(players_.size()) < PlayerNumber()) {
    players_.clear();
    StarActivityPlayerInfo me;
    me.PlayerInfo = {DB::Account().GetName(), league.StarCount()};
    me.IsMySelf = true;
    players_.push_back(std::move(me));
    for (const data::PlayerInfo& opponent : stored) {
      StarActivityPlayerInfo row;
      row.PlayerInfo = opponent;
      players_.push_back(std::move(row));
    }
  } else {
    for (StarActivityPlayerInfo& row : players_) {
      if (row.IsMySelf) {
        row.PlayerInfo.Point = league.StarCount();
        continue;
      }
      // Matching by name works because Usable lets no name in twice. The player's row is told by
      // IsMySelf, not by name.
      const auto found = std::ranges::find(stored, row.PlayerInfo.Name, &data::PlayerInfo::Name);
      if (found != stored.end()) row.PlayerInfo.Point = found->Point;
    }
  }
  // Ties: the player's row ahead, then stored order, so the board never shuffles between refreshes.
  std::ranges::stable_sort(players_, [](const auto& a, const auto& b) {
    if (a.PlayerInfo.Point != b.PlayerInfo.Point) return a.PlayerInfo.Point > b.PlayerInfo.Point;
    return a.IsMySelf && !b.IsMySelf;
  });
}

void StarActivityManager::UpdatePlayerList() {
  // 0 stands for no known place and remains when the board lacks the player's row.
  // ChangePlayerInfo then sorts before growing, and GetGradeInterval assumes the last place.
  myPlace_ = 0;
  for (std::size_t i = 0; i < players_.size(); ++i) {
    players_[i].SetRankLevel(static_cast<int>(i) + 1, rewardRow_);
    if (players_[i].IsMySelf) myPlace_ = static_cast<int>(i) + 1;
  }
}

std::vector<std::string> StarActivityManager::Usable(const std::vector<std::string>& names) {
  std::vector<std::string> usable;
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (name.empty() || name.size() > 24) continue;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // for control characters.
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) continue;
    if (seen.insert(name).second) usable.push_back(name);
  }
  return usable;
}

// Depends only on the recorded season and the account, so a restart repeats the same shuffle and
// the same growth rolls.
uint32_t StarActivityManager::SeasonSeed() const {
  const auto& league = DB::StarActivity();
  uint32_t seed = MixSeed(0x5A17u, static_cast<uint64_t>(static_cast<int64_t>(league.CurrentIssues())));
  seed = MixSeed(seed, DB::Account().Userid());
  return seed;
}

std::vector<std::string> StarActivityManager::LoadNameFormJson() const {
  std::vector<std::string> names;
  const auto set = data::DataCfg::LoadJson(kNameFile);
  if (!set || !set->is_object() || !(*set)["names"].is_array()) {
    engine::Log::Error(std::string(kNameFile) + ": \"names\" is not a list of names");
    return names;
  }
  for (const auto& name : (*set)["names"])
    if (name.is_string()) names.push_back(name.get<std::string>());
  names = Usable(names);
  // A Fisher-Yates shuffle from the end: each round moves a random one of the first `count` names
  // to the last of those positions, then leaves it alone.
  engine::Random random(MixSeed(SeasonSeed(), 0x4E414D45u));
  for (int count = static_cast<int>(names.size()); count > 1; --count)
    std::swap(names[static_cast<std::size_t>(random.Range(0, count))], names[static_cast<std::size_t>(count - 1)]);
  return names;
}

void StarActivityManager::SpawnPlayer(const std::vector<std::string>* names) {
  auto& league = DB::StarActivity();
  // A late reply must not replace opponents that may already have points.
  if (league.IsGetServerData() && !std::as_const(league).Players().empty()) return;
  const int wanted = std::max(PlayerNumber() - 1, 0);
  std::vector<std::string> chosen;
  if (names) chosen = Usable(*names);
  // Too few usable names discard the whole list instead of topping it up: a board of 20 needs 19,
  // so 18 bring in the local names for all places. A null list takes the same path without the
  // warning.
  if (static_cast<int>(chosen.size()) < wanted) {
    if (names) engine::Log::Warning("StarActivityHttp_GetActivity: too few usable names, the local ones serve");
    chosen = LoadNameFormJson();
  }
  if (static_cast<int>(chosen.size()) > wanted) chosen.resize(static_cast<std::size_t>(wanted));
  std::vector<data::PlayerInfo> opponents;
  for (std::string& name : chosen) opponents.push_back({std::move(name), 0});
  const auto together = data::StorageMgr::Together();
  league.Players().Set(std::move(opponents));
  // Set for local names as well: the flag says that the season has its opponents, and
  // IsActivityOpen(true) and ApplyRandomName go by it.
  league.SetIsGetServerData(true);
}

void StarActivityManager::ChangePlayerInfo() {
  if (!const_) return;
  auto& league = DB::StarActivity();
  if (std::as_const(league).Players().empty()) {
    // The names asked for come first: the local ones serve only when the request fails.
    if (StarActivityHttpManager::IsRequesting()) return;
    SpawnPlayer(nullptr);
    league.SetAddPointTime(-1);
  }
  // A stored list longer than the board is cut.
  if (const int wanted = std::max(PlayerNumber() - 1, 0); league.Players().Count() > wanted)
    league.Players().RemoveRange(wanted, league.Players().Count() - wanted);
  const int interval = const_->AddPointTime;
  const std::optional<int64_t> elapsed = ElapsedRunningTime();
  // UpdatePlayerPoint corrects growth by myPlace_, so a place has to be found before the advance.
  if (players_.empty() || myPlace_ == 0) {
    SortPlayer();
    UpdatePlayerList();
  }
  if (elapsed && interval > 0) {
    const int done = league.AddPointTime();
    // With interval 600 and LastJoinActivityTime 1800, a first advance at 7200 seconds has
    // nowTicks 12 and due 9: ticks 3 to 11 are applied and 12 is stored. The next at 9000 has
    // nowTicks 15 and due 3, for ticks 12 to 14. A negative due is clamped to 0 and applies
    // nothing.
    const int64_t nowTicks = *elapsed / interval;
    const int64_t due = done == -1 ? (*elapsed - const_->LastJoinActivityTime) / interval : nowTicks - done;
    // The first tick index of this advance keys the random streams.
    const int firstTick = done == -1 ? static_cast<int>(nowTicks - std::max<int64_t>(due, 0)) : done;
    const auto together = data::StorageMgr::Together();
    // The count of ticks applied never goes back, so a clock set back and forth again grows nothing twice.
    league.SetAddPointTime(static_cast<int>(std::max<int64_t>(nowTicks, done)));
    UpdatePlayerPoint(firstTick, static_cast<int>(std::clamp<int64_t>(due, 0, std::numeric_limits<int>::max())));
  }
  SortPlayer();
  UpdatePlayerList();
}

std::optional<int64_t> StarActivityManager::ElapsedRunningTime() const {
  if (ActivityClock::IsPending()) return std::nullopt;
  const Issue issue = CalculateCurrentIssue();
  const int recorded = DB::StarActivity().CurrentIssues();
  // Tested before the closed case, so a clock behind the record yields no time at all instead of
  // the full season.
  if (issue.number < recorded) return std::nullopt;
  if (!IsActivityOpen(false) || issue.number > recorded) return ContinuedTime();
  return std::min(issue.passedSeconds, ContinuedTime());
}

void StarActivityManager::UpdatePlayerPoint(int firstTick, int addTime) {
  if (addTime <= 0) return;
  auto& league = DB::StarActivity();
  std::vector<data::PlayerInfo> opponents = std::as_const(league).Players();
  const uint32_t seed = SeasonSeed();
  // The player's place of the last sort holds for the whole advance.
  const PlaceCorrection correction = GetPlaceCorrection();
  for (std::size_t i = 0; i < opponents.size(); ++i) {
    data::PlayerInfo& opponent = opponents[i];
    for (int tick = 0; tick < addTime; ++tick) {
      const StarActivityPointAdd* row = GetPointAddInfo(opponent.Point);
      if (!row) break;
      // Each opponent and tick has its own stream. Tick 12 draws from the same seed whether it is
      // applied alone or within a longer run, so the rolls do not depend on how often the board is
      // refreshed.
      const uint32_t streamSeed =
          MixSeed(MixSeed(seed, i), static_cast<uint64_t>(firstTick) + static_cast<uint64_t>(tick));
      opponent.Point = SaturatingAdd(opponent.Point, GetPointChangeValue(*row, correction, streamSeed));
    }
  }
  league.Players().Set(std::move(opponents));
}

// Finds the first goal above the points and steps back one Id, so rows need ascending goals and
// consecutive Ids. With goals 0, 50 and 200 under Ids 1 to 3, 60 points stop at Id 3 and give row
// 2. Points below the first goal find no previous row and do not grow.
const StarActivityPointAdd* StarActivityManager::GetPointAddInfo(int starNumber) const {
  if (!pointAddConfig_ || pointAddConfig_->Rows().empty()) return nullptr;
  for (const StarActivityPointAdd& row : pointAddConfig_->Rows())
    if (row.StarGoal > starNumber) {
      if (const StarActivityPointAdd* previous = pointAddConfig_->GetRowData(row.Id - 1)) return previous;
      return nullptr;
    }
  // At and above the last goal the closing row holds: that is where the table caps growth.
  return &pointAddConfig_->Rows().back();
}

// Returns the lower key of the interval that holds the place, lower end excluded and upper end
// included. With keys 0, 3 and 10, place 3 gives 0 and place 4 gives 3, while place 11 gives -1,
// for no correction. The keys are sorted here, so the map's own order does not matter.
template <class Map>
int StarActivityManager::GetGradeInterval(const Map& corrections) const {
  std::vector<int> keys;
  for (const auto& [key, value] : corrections) keys.push_back(key);
  std::ranges::sort(keys);
  const int place = myPlace_ > 0 ? myPlace_ : PlayerNumber();
  for (std::size_t i = 0; i + 1 < keys.size(); ++i)
    if (keys[i] < place && place <= keys[i + 1]) return keys[i];
  return -1;
}

template int StarActivityManager::GetGradeInterval(const data::IntMap&) const;
template int StarActivityManager::GetGradeInterval(const data::FloatMap&) const;

StarActivityManager::PlaceCorrection StarActivityManager::GetPlaceCorrection() const {
  PlaceCorrection correction;
  if (!limitRow_) return correction;
  if (const int k = GetGradeInterval(limitRow_->RankingProbabilityCorrection); k != -1)
    correction.chance = limitRow_->RankingProbabilityCorrection.ValueOr(k);
  // The fields pair up by what they correct, not by their names: RankingLowerLimitCorrection goes
  // to the gain bound and RankingUpLimitCorrection to the least gain.
  if (const int k = GetGradeInterval(limitRow_->RankingLowerLimitCorrection); k != -1)
    correction.bound = limitRow_->RankingLowerLimitCorrection.ValueOr(k);
  if (const int k = GetGradeInterval(limitRow_->RankingUpLimitCorrection); k != -1)
    correction.least = limitRow_->RankingUpLimitCorrection.ValueOr(k);
  return correction;
}

int StarActivityManager::GetPointChangeValue(const StarActivityPointAdd& row, const PlaceCorrection& correction,
                                             uint32_t seed) const {
  const int big = BigRankLevel();
  const int small = SmallRankLevel();
  // Chances are fractions of 1: 0.25 + 0.25 + 0 makes 0.5, so rolls up to 50 bring a gain and
  // higher ones none. For the amount, 10 + 2 - 1 gives bound 11 and 3 + 0 + 1 gives least 4, so
  // the gain is 4 to 10.
  const float chance = row.Probability + row.AddProbability.ValueOr(big) + correction.chance;
  const int bound =
      SaturatingAdd(SaturatingAdd(row.BiggestStarNumber, row.UpperLimitChange.ValueOr(big)), correction.bound);
  const int least =
      SaturatingAdd(SaturatingAdd(row.LeastStarNumber, row.LowerLimitChange.ValueOr(small)), correction.least);
  // Both draws come from this one generator, the roll first. Swapping them would change the growth
  // that a given seed produces.
  engine::Random random(seed);
  const int roll = random.Range(0, 100);
  if (chance * 100 < static_cast<float>(roll)) return 0;
  // An empty range gives its least; a gain is never negative.
  return std::max(random.Range(least, bound), 0);
}

}  // namespace activities
