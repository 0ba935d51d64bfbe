/*
 * Keeps a player's difficulty stage and level in the user record and turns them into the table row
 * that tunes a level. The stage supplies the candidate rows and the bounds of the level;
 * GetDifficultyLevel adds temporary corrections to the stored level, picks a row and announces a
 * change as an event. Failures merely note a reduction, which the next pass applies. Sampled
 * levels can move the player to a neighbouring stage. InitData has to run before the rest, as it
 * loads the rows and bounds.
 */
#include "puzzle/difficulty/dynamic_difficulty_manager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "puzzle/difficulty/clamp_level.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/difficulty/sample_levels.h"
#include "puzzle/ports/booster_port.h"

namespace puzzle {
namespace {

using data::DB;
using engine::Log;
using foundation::Format;
using foundation::TimeUtils;

const std::vector<DifficultyLevel>& Rows() {
  return data::ConfigManager::GetConfigOrEmpty<DifficultyLevelConfig>().Rows();
}

}  // namespace

const DifficultyConst& DynamicDifficultyManager::Const() {
  return data::ConfigManager::GetConfigOrEmpty<DifficultyConst>();
}

// The default stage is written once per player; the stored flag keeps later calls from overwriting
// a stage the player has since reached.
void DynamicDifficultyManager::InitData() {
  if (!DB::User().IsDifficultyStageInit()) {
    DB::User().SetDifficultyStage(Const().DifficultyDefaultStage);
    DB::User().SetIsDifficultyStageInit(true);
  }
  SetUpStage();
  // Used up here: a later reload of the configuration must not start the spell again.
  InitLoginFix(std::exchange(loginFixDay_, 0));
}

void DynamicDifficultyManager::SetUpStage() {
  const int fallback = Const().DifficultyDefaultStage;
  if (LoadStage(DB::User().DifficultyStage())) return;
  // The player's stage is given up only for one that works: a broken table must not cost it.
  if (DB::User().DifficultyStage() != fallback && LoadStage(fallback)) DB::User().SetDifficultyStage(fallback);
}

// Takes the rows and bounds of a stage; false when it does not fit the table.
bool DynamicDifficultyManager::LoadStage(int stage) {
  // Collects the distinct stages of the whole table while picking this stage's rows. The kept
  // pointers lead into the configuration table, so the stage has to be loaded again after a
  // reload.
  std::set<int> stages;
  difficultyConfigs_.clear();
  for (const auto& row : Rows()) {
    if (row.DifficultyStage == stage) difficultyConfigs_.push_back(&row);
    if (row.DifficultyStage != kOutsideBands) stages.insert(row.DifficultyStage);
  }
  const IntRanges& ranges = Const().DifficultyStageRange;
  // Stages index the ranges, so the two must match in number: rows of stages 1, 2, 3 and 999 need
  // three ranges.
  if (!stages.contains(stage) || ranges.size() != stages.size() || stage < 1 || stage > std::ssize(ranges)) {
    Log::Error(
        Format("set difficulty min and max error. stages count {0}、difficulty stage {1}、"
               "difficulty stage range length {2}",
               stages.size(), stage, ranges.size()));
    return false;
  }
  difficultyLevelMin_ = ranges[stage - 1].low;
  difficultyLevelMax_ = ranges[stage - 1].high;
  return true;
}

bool DynamicDifficultyManager::CheckLoginFixOpen(int fixDay) const {
  const DifficultyConst& c = Const();
  return c.DifficultyLoginFixOn == 1 && DB::User().DifficultyLevel() > c.DifficultyLoginFixOpenStage &&
         fixDay > c.DifficultyLoginFixMinDay;
}

// Starts a spell of easier levels for a player who was away. With 2 per day, a minimum of 3 days
// and a limit of 10, a `fixDay` of 6 stores 2 * (6 - 3) = 6.
void DynamicDifficultyManager::InitLoginFix(int fixDay) {
  if (fixDay <= 0 || !CheckLoginFixOpen(fixDay)) return;
  const DifficultyConst& c = Const();
  data::User& user = DB::User();
  user.SetDifficultyLoginFixCount(
      std::min(c.DifficultyLoginFixNum * (fixDay - c.DifficultyLoginFixMinDay), c.DifficultyLoginFixNumlimit));
  // Derived from the count stored just above, so the order matters: 6 with a restore step of 2
  // makes the spell last 3 wins.
  user.SetDifficultyLoginFixLevelCount(DifficultyLoginFixLevelCount());
}

void DynamicDifficultyManager::CheckLoginTimestamp() {
  const int64_t now = TimeUtils::TotalSeconds(foundation::DateTime::Now());
  // Whole day numbers are compared, so further calls on the same day leave the first time stored.
  if (DB::User().DifficultyLoginTimestamp() / TimeUtils::SecondsPerDay != now / TimeUtils::SecondsPerDay) {
    DB::User().SetDifficultyLoginTimestamp(now);
  }
}

bool DynamicDifficultyManager::IsDynamicDifficultyControl() const {
  return DB::User().MaxPassedLevel() >= Const().DifficultyLevelControl;
}

// Recording has a threshold of its own, apart from that of control: it gates what passes and
// failures do to the stored level, while control gates the purchase correction.
bool DynamicDifficultyManager::IsDynamicDifficultyRecord() const {
  return DB::User().MaxPassedLevel() >= Const().StartRecordDifficultyLevel;
}

void DynamicDifficultyManager::DifficultyLevelChange(int count) {
  SetDifficultyLevel(DB::User().DifficultyLevel() + count);
}

// Limits the level to the bounds of the loaded stage, so the stage must be loaded before a level
// is set. Analytics receives the stored value, not the requested one.
void DynamicDifficultyManager::SetDifficultyLevel(int value) {
  DB::User().SetDifficultyLevel(ClampLevel(value, difficultyLevelMin_, difficultyLevelMax_));
  engine::Service<data::AnalyticsPort>().UserSet({{"DifficultyLevel", DB::User().DifficultyLevel()}});
}

// Enters a stage at the level its table marks with 1. Without such a row it asks for level 1,
// which is still limited to the stage's bounds.
void DynamicDifficultyManager::SetDefaultDifficultyLevel() {
  const auto row = std::ranges::find(difficultyConfigs_, 1, &puzzle::DifficultyLevel::IsUpDownDefaultLevel);
  if (row == difficultyConfigs_.end()) Log::Error("up or down difficulty stage error. na find up down default level");
  SetDifficultyLevel(row == difficultyConfigs_.end() ? 1 : (*row)->LevelIndex);
}

void DynamicDifficultyManager::SetDifficultyStageData(bool isSampleLevel) {
  isSampleLevel_ = isSampleLevel;
  data::User& user = DB::User();
  // An existing count for this level is kept, so repeated tries add up. AddFailCount expects the
  // entry made here and logs an error without it.
  if (!user.CurrentLevelFailCount().contains(user.MaxPassedLevel())) {
    user.SetCurrentLevelFailCount({{user.MaxPassedLevel(), 0}});
  }
}

const DifficultyLevel* DynamicDifficultyManager::InitLevelDifficulty(int difficultyLevelFix, int groupNum,
                                                                     bool isFirstStage) {
  // These three fields feed the row choice, so they are set before it; purchases made in an
  // earlier level no longer count.
  difficultyLevelFix_ = difficultyLevelFix;
  difficultyInLevelPurchase_ = 0;
  levelGroupNum_ = groupNum;
  return GetDifficultyLevel(isFirstStage);
}

// The first stage uses a constant, with no corrections or bounds. Otherwise a stored level of 20,
// a login correction of -4, a purchase total of 3 and a failure reduction of 2 give 11, which
// bounds of 1 to 10 turn into 10. The stored level itself is not changed.
int DynamicDifficultyManager::GetFixedDifficultyLevel(bool isFirstStage) const {
  if (isFirstStage) return Const().InLevelFirstDifficulty;
  const int level = DB::User().DifficultyLevel() + DifficultyInLoginFix() + difficultyLevelFix_ +
                    engine::Service<BoosterPort>().GetDifficultChangeValue() - difficultyInLevelPurchase_ - ReduceNum();
  return ClampLevel(level, difficultyLevelMin_, difficultyLevelMax_);
}

const DifficultyLevel* DynamicDifficultyManager::GetDifficultyLevel(bool isFirstStage) {
  const int level = GetFixedDifficultyLevel(isFirstStage);
  bool levelExists = false;
  const puzzle::DifficultyLevel* best = nullptr;
  for (const auto* row : difficultyConfigs_) {
    if (row->LevelIndex != level) continue;
    levelExists = true;
    // Takes the tightest limit that still fits: for 15 groups and limits of 10, 20 and 30, the row
    // with 20. Null when the groups exceed them all.
    if (row->GroupLimit >= levelGroupNum_ && (!best || row->GroupLimit < best->GroupLimit)) best = row;
  }
  // The exchange must stay last in the condition. For an unknown level or the first stage it is
  // then skipped, and the current row remains. Listeners hear about real changes only, and can
  // receive null when no limit fits.
  if (levelExists && !isFirstStage && std::exchange(difficultyLevel_, best) != best) {
    foundation::EventDispatcher::DispatchEvent<ChangeLevelEvent>(this, best);
  }
  return best;
}

const DifficultyLevel* DynamicDifficultyManager::GetFirstDifficultyLevel() const {
  return Rows().empty() ? nullptr : &Rows().front();
}

// Takes over a row chosen by the caller without an event; later look-ups compare with it.
void DynamicDifficultyManager::SetRunningStage(int groupNum, const puzzle::DifficultyLevel* row) {
  levelGroupNum_ = groupNum;
  difficultyLevel_ = row;
}

bool DynamicDifficultyManager::CheckInLevelPurchaseOpen() const {
  return Const().InLevelPurchaseDifficultyIsOn == 1 &&
         DB::User().MaxPassedLevel() >= Const().InLevelPurchaseDifficultyUnlockLevel;
}

void DynamicDifficultyManager::ChangeDifficultyInLevelWithType(ChangeDifficultyType type, bool isFirstStage) {
  // A hard level keeps to its own rows.
  if (HardDifficultyManager::Instance().IsHard()) return;
  if (!IsDynamicDifficultyControl() || !CheckInLevelPurchaseOpen()) return;
  const DifficultyConst& c = Const();
  const int value = type == ChangeDifficultyType::Gold ? c.InLevelPurchaseDifficultyGoldFixValue
                                                       : c.InLevelPurchaseDifficultyCashFixValue;
  // Purchases add up to at most the limit: with 2 per purchase and a limit of 5, the total goes 2,
  // 4, 5. GetFixedDifficultyLevel subtracts it, so a larger total means a lower level.
  difficultyInLevelPurchase_ = ClampLevel(difficultyInLevelPurchase_ + value, 0, c.InLevelPurchaseDifficultyFixLimit);
  // In the first stage the total is just kept, as its constant level would not react; the next
  // look-up for a later stage takes it into account.
  if (!isFirstStage) GetDifficultyLevel(false);
}

void DynamicDifficultyManager::AddFailCount(int value) {
  data::User& user = DB::User();
  const auto entry = user.CurrentLevelFailCount().find(user.MaxPassedLevel());
  if (entry == user.CurrentLevelFailCount().end()) {
    Log::Error("difficulty stage add fail count error");
    return;
  }
  user.SetCurrentLevelFailCount(entry->first, entry->second + value);
}

void DynamicDifficultyManager::DifficultyLevelInit() {
  if (DB::User().IsDifficultyLevelInit()) return;
  SetDefaultDifficultyLevel();
  DB::User().SetIsDifficultyLevelInit(true);
}

void DynamicDifficultyManager::OnPassLevel(float leftTime) {
  if (!IsDynamicDifficultyRecord()) return;
  // The first recorded pass gives the player a starting level, which the change below then builds
  // on.
  DifficultyLevelInit();
  data::User& user = DB::User();
  if (IsLoginFix()) user.SetDifficultyLoginFixLevelCount(user.DifficultyLoginFixLevelCount() - 1);

  int change = -NeedReducedDifficultLevel();
  // A pending reduction replaces the time bonus: after a failure worth 3, the pass changes the
  // level by -3 however fast it was.
  if (NeedReducedDifficultLevel() < 1) {
    const data::IntMap& byTime = VictoryAddLevelByTime();
    // The first entry whose key lies strictly below the time left wins, so their order matters.
    // Met as 60:3, 30:2, 0:1, a remainder of 45 adds 2 and one of exactly 30 adds 1. No match adds
    // nothing.
    const auto entry =
        std::ranges::find_if(byTime, [&](const auto& item) { return static_cast<float>(item.first) < leftTime; });
    change = entry == byTime.end() ? 0 : entry->second;
  }
  DifficultyLevelChange(change);
  user.SetConsecutiveFailTimes(0);
  user.SetConsecutiveFailReduceTimes(0);
  user.SetNeedReducedDifficultLevel(0);
}

void DynamicDifficultyManager::OnLevelFailed(bool isTimeOut, float residual) {
  if (!IsDynamicDifficultyRecord()) return;
  SetReducedLevel(isTimeOut ? TimeoutFailedReduceValue() : BoxFullFailedReduceValue());
  AddConsecutiveFailTimes(residual);
}

// Counts failures whose `residual` exceeds the proportion; others neither count nor break the run.
// With a run length of 3 and at most 2 steps, the third counted failure gives step one and the
// sixth step two. A recorded pass clears both numbers.
void DynamicDifficultyManager::AddConsecutiveFailTimes(float residual) {
  const DifficultyConst& c = Const();
  if (residual <= c.LvDifficultyGameFailedProportion) return;
  data::User& user = DB::User();
  user.SetConsecutiveFailTimes(user.ConsecutiveFailTimes() + 1);
  if (user.ConsecutiveFailTimes() >= c.LvDifficultyGameFailedTime &&
      user.ConsecutiveFailReduceTimes() < c.LvDifficultyGameFailedReduceValueTime) {
    user.SetConsecutiveFailReduceTimes(user.ConsecutiveFailReduceTimes() + 1);
    user.SetConsecutiveFailTimes(0);
  }
}

void DynamicDifficultyManager::OnReplayGameOrBackHome() {
  if (IsDynamicDifficultyRecord()) SetReducedLevel(GameCloseFailedReduceValue());
}

// Keeps the largest reduction instead of a sum: failures worth 2 and then 3 leave 3 pending.
void DynamicDifficultyManager::SetReducedLevel(int value) {
  DB::User().SetNeedReducedDifficultLevel(std::max(NeedReducedDifficultLevel(), value));
}

void DynamicDifficultyManager::UpOrDownDifficultyStage(int lv) {
  data::User& user = DB::User();
  const int stage = user.DifficultyStage();
  Log::Info(Format("Difficulty  Level:{0}  IsSampleLevel:{1}  Stage:{2}", lv + 1, isSampleLevel_, stage));
  if (!isSampleLevel_) return;
  const auto fails = user.CurrentLevelFailCount().find(lv);
  if (fails == user.CurrentLevelFailCount().end()) {
    Log::Error("up or down difficulty stage error.");
    return;
  }
  // Nothing is judged until RecordSampleLevel returns true.
  if (!RecordSampleLevel(Const(), fails->second, engine::Service<BoosterPort>().GetSampleLevelValue())) return;

  const FloatRanges& thresholds = Const().DifficultyStageUpDownThreshold;
  if (stage < 1 || stage > std::ssize(thresholds)) {
    Log::Error(Format("up or down difficulty stage error. difficulty stage {0}、threshold length {1}", stage,
                      thresholds.size()));
    return;
  }
  const float sum = CalculateUpOrDownStageThreshold(Const());
  // Copied before a possible move, so the log below shows the bounds that were applied next to the
  // stage that resulted.
  const auto [down, up] = thresholds[stage - 1];
  if (sum < down) {
    ResetDifficultyData(stage - 1);
  } else if (sum > up) {
    ResetDifficultyData(stage + 1);
  }
  Log::Info(Format(
      "Difficulty  Level:{0}  SampleCount:{1}  CurrentThreshold:{2}  DownThreshold:{3}  UpThreshold:{4}  Stage:{5}",
      lv + 1, user.DifficultySampleLevelsFailCount().Count(), sum, down, up, user.DifficultyStage()));
}

void DynamicDifficultyManager::ResetDifficultyData(int stage) {
  // A stage without rows is refused, so a player at either end of the table stays put.
  if (std::ranges::count(Rows(), stage, &puzzle::DifficultyLevel::DifficultyStage) == 0) return;
  DB::User().SetDifficultyStage(stage);
  // Rows and bounds of the new stage must be in place before the default level is looked up and
  // limited by them.
  SetUpStage();
  SetDefaultDifficultyLevel();
  GetDifficultyLevel(false);
}

int DynamicDifficultyManager::NeedReducedDifficultLevel() const { return DB::User().NeedReducedDifficultLevel(); }

int DynamicDifficultyManager::ReduceNum() const {
  return DB::User().ConsecutiveFailReduceTimes() * Const().LvDifficultyGameFailedReduceValue;
}

bool DynamicDifficultyManager::IsLoginFix() const {
  return Const().DifficultyLoginFixOn == 1 && DB::User().DifficultyLoginFixLevelCount() > 0;
}

int DynamicDifficultyManager::DifficultyLoginFixLevelCount() const {
  const int restore = Const().DifficultyLoginFixNumDifficultyRestore;
  return Const().DifficultyLoginFixOn == 1 && restore != 0 ? DB::User().DifficultyLoginFixCount() / restore : 0;
}

// The spell starts at the full reduction and gives back one restore step per win. A count of 6
// with a step of 2 yields -6, -4 and -2, then 0 once the remaining levels run out.
int DynamicDifficultyManager::DifficultyInLoginFix() const {
  if (!IsLoginFix()) return 0;
  const int wins = DifficultyLoginFixLevelCount() - DB::User().DifficultyLoginFixLevelCount();
  return Const().DifficultyLoginFixNumDifficultyRestore * wins - DB::User().DifficultyLoginFixCount();
}

// During the login spell this and the three getters below switch to its own set of constants.
const data::IntMap& DynamicDifficultyManager::VictoryAddLevelByTime() const {
  return IsLoginFix() ? Const().DifficultyLoginFixVictoryAddLevelByTime : Const().LvDifficultyVictoryAddLevelByTime;
}

int DynamicDifficultyManager::TimeoutFailedReduceValue() const {
  return IsLoginFix() ? Const().DifficultyLoginFixLevelTimeoutFailedReduceValue
                      : Const().LvDifficultyTimeoutFailedReduceValue;
}

int DynamicDifficultyManager::BoxFullFailedReduceValue() const {
  return IsLoginFix() ? Const().DifficultyLoginFixLevelBoxFullFailedReduceValue
                      : Const().LvDifficultyBoxFullFailedReduceValue;
}

int DynamicDifficultyManager::GameCloseFailedReduceValue() const {
  return IsLoginFix() ? Const().DifficultyLoginFixLevelGameCloseFailedReduceValue
                      : Const().LvDifficultyGameCloseFailedReduceValue;
}

}  // namespace puzzle
