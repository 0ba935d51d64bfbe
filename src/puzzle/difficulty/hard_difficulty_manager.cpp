/*
 * Works out the table row of a hard level from a base value, a lasting pass offset and, on a
 * repeat, the down steps earned since the last pass. Props, energy, revives and restarts share the
 * counting in CountTowards, while purchases have their own path; both end in LowerCurrentLevel,
 * which sends the new row to listeners. The counters live in the database record, the current
 * level and the two struggle flags only in memory. SetLevelPass turns the counters into a change
 * of the pass offset and then clears them. InitData has to fill the row map before a lookup can
 * find anything.
 */
#include "puzzle/difficulty/hard_difficulty_manager.h"

#include <algorithm>
#include <optional>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/hard_difficulty.h"
#include "data/records/user.h"
#include "foundation/events/event_dispatcher.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/difficulty/clamp_level.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_const.h"
#include "puzzle/tables/level_tables.h"

namespace puzzle {
namespace {

using data::DB;
using Counters = data::HardDifficulty;

// Switches a cap off. A cap of 0 is different: it allows no step at all, because 0 steps already
// reach it.
constexpr int kNoLimit = -1;
constexpr int kUseDefaultLevel = -1;

const HardDifficultyConst& Const() { return data::ConfigManager::GetConfigOrEmpty<HardDifficultyConst>(); }

bool LimitReached(int steps, int maxTimes) { return maxTimes != kNoLimit && steps >= maxTimes; }

// Asks about the user's current level, whereas isHardLevel_ describes the level last built, so
// this also answers between levels.
bool NextLevelIsHard() { return LevelSelector::Instance().CheckLevelIsHard(DB::User().GetCurrentLevel()); }

}  // namespace

// One kind of struggle: its counters in the record and its constants.
struct HardDifficultyManager::DownStep {
  // Events counted since the last step; back to 0 when a step is taken.
  int times;
  // Steps taken so far, which also picks the entry of the condition list that applies next.
  int steps;
  // The setters let one routine write back to whichever pair of record fields the struggle uses.
  void (Counters::*setTimes)(int);
  void (Counters::*setSteps)(int);
  const data::IntList& condition;
  int count;
  int maxTimes;
};

void HardDifficultyManager::InitData() {
  // Cleared first because emplace keeps an existing entry, so a second run would otherwise hold on
  // to the old row pointers. For the same reason the first of two rows with the same LevelIndex
  // wins.
  hardDifficultyLevels_.clear();
  for (const DifficultyLevel& row : data::ConfigManager::GetConfigOrEmpty<DifficultyLevelConfig>().Rows()) {
    if (row.DifficultyStage == Const().TableStage) hardDifficultyLevels_.emplace(row.LevelIndex, &row);
  }
}

bool HardDifficultyManager::IsHardLevel(bool isRepeat, const LevelFixed& levelFixed, int& hardLevel) {
  return ChooseLevel(LevelSelector::IsHard(levelFixed), isRepeat, levelFixed.HardLevelValue, hardLevel);
}

bool HardDifficultyManager::IsHardLevel(bool isRepeat, int levelId, const LevelLoopStage& levelLoopStage,
                                        int& hardLevel) {
  return ChooseLevel(LevelSelector::IsHard(levelLoopStage, levelId), isRepeat, levelLoopStage.HardLevelValue,
                     hardLevel);
}

bool HardDifficultyManager::ChooseLevel(bool isHard, bool isRepeat, int hardLevelValue, int& hardLevel) {
  // Set before the early return, so that an ordinary level reports 0 and IsHard() turns false;
  // currentLevel_ keeps its former value then.
  hardLevel = 0;
  isHardLevel_ = isHard;
  if (!isHard) return false;
  const int base = hardLevelValue == kUseDefaultLevel ? Const().DefaultLevel : hardLevelValue;
  // The pass offset can only raise the level, as base is the lower bound of the inner clamp. The
  // repeat offset is added afterwards and may go below base, down to MinLevel. With base 5, limits
  // 1 and 10 and a pass offset of 2, a first try gets 7 and a repeat with an offset of -3 gets 4;
  // a pass offset of -2 would give 5 and 2.
  const int level = ClampLevel(base + PassFixLevel(), base, Const().MaxLevel) + (isRepeat ? RepeatFixLevel() : 0);
  hardLevel = currentLevel_ = ClampLevel(level, Const().MinLevel, Const().MaxLevel);
  return true;
}

const DifficultyLevel* HardDifficultyManager::GetHardDifficultyLevel(int difficultLevel) const {
  const auto found = hardDifficultyLevels_.find(difficultLevel);
  return found == hardDifficultyLevels_.end() ? nullptr : found->second;
}

void HardDifficultyManager::SetUseProp() {
  const Counters& record = DB::HardDifficulty();
  CountTowards({record.UserPropTimes(), record.UserPropDownLevelCount(), &Counters::SetUserPropTimes,
                &Counters::SetUserPropDownLevelCount, Const().PropUseLevelDownCondition, Const().PropUseLevelDownCount,
                Const().PropUseLevelDownMaxTimes});
  // Set even when no step was due, because any prop used keeps SetLevelPass from raising the
  // offset.
  isUseProp_ = true;
}

void HardDifficultyManager::SetGoldEnergy() {
  if (!NextLevelIsHard()) return;
  const Counters& record = DB::HardDifficulty();
  CountTowards({record.GoldEnergyTimes(), record.GoldEnergyDownLevelCount(), &Counters::SetGoldEnergyTimes,
                &Counters::SetGoldEnergyDownLevelCount, Const().GoldEnergyLevelDownCondition,
                Const().GoldEnergyLevelDownCount, Const().GoldEnergyLevelDownMaxTimes});
}

void HardDifficultyManager::SetGoldRevive() {
  const Counters& record = DB::HardDifficulty();
  CountTowards({record.GoldReviveTimes(), record.GoldReviveDownLevelCount(), &Counters::SetGoldReviveTimes,
                &Counters::SetGoldReviveDownLevelCount, Const().GoldReviveLevelDownCondition,
                Const().GoldReviveLevelDownCount, Const().GoldReviveLevelDownMaxTimes});
  isRepeat_ = true;
}

void HardDifficultyManager::SetLevelRestart() {
  const Counters& record = DB::HardDifficulty();
  CountTowards({record.RestartTimes(), record.RestartDownLevelCount(), &Counters::SetRestartTimes,
                &Counters::SetRestartDownLevelCount, Const().RestartLevelDownCondition, Const().RestartLevelDownCount,
                Const().RestartLevelDownMaxTimes});
  isRepeat_ = true;
}

// Counts one event and takes a step when the current condition is met. With the condition {2, 3}
// and no cap, the second event takes the first step, and three more events are needed for the
// second step and for each later one, since the last entry repeats.
void HardDifficultyManager::CountTowards(const DownStep& step) {
  Counters& record = DB::HardDifficulty();
  const int times = step.times + 1;
  // The check for an empty list also protects the next lines: the index is only computed when open
  // is true, and an empty list has no valid one. While closed, events are still counted but no
  // step is taken.
  const bool open = !LimitReached(step.steps, step.maxTimes) && !step.condition.empty();
  const int lastCondition = static_cast<int>(step.condition.size()) - 1;
  const bool due = open && times >= step.condition[std::clamp(step.steps, 0, lastCondition)];
  (record.*step.setTimes)(due ? 0 : times);
  if (!due) return;
  (record.*step.setSteps)(step.steps + 1);
  // Comes after the record is written, so that listeners of the event already see the new offsets.
  LowerCurrentLevel(step.count);
}

void HardDifficultyManager::LowerCurrentLevel(int count) {
  // The clamp may swallow part of the drop while the record keeps the whole step; ChooseLevel
  // clamps again when it applies the sum.
  currentLevel_ = ClampLevel(currentLevel_ - count, Const().MinLevel, Const().MaxLevel);
  OnCurrentLevelChange();
}

void HardDifficultyManager::OnCurrentLevelChange() {
  // Without a row for the new level nothing is sent, although currentLevel_ has already moved.
  if (const DifficultyLevel* row = GetHardDifficultyLevel(currentLevel_)) {
    foundation::EventDispatcher::DispatchEvent<DynamicDifficultyManager::ChangeLevelEvent>(this, row);
  }
}

void HardDifficultyManager::SetPurchase(float price) {
  if (!NextLevelIsHard()) return;
  Counters& record = DB::HardDifficulty();
  if (!LimitReached(record.PurchaseDownLevelCount(), Const().PurchaseLevelDownMaxTimes)) {
    std::optional<int> tier;
    for (const auto& [dollars, levels] : Const().PurchaseLevelDownValues) {
      // Keeps the highest tier that the price reaches. With tiers 5 and 20, a price of 9.99 gives
      // 5 and a price of 4.99 gives none.
      if (static_cast<float>(dollars) <= price && (!tier || dollars > *tier)) tier = dollars;
    }
    // A price below the lowest tier leaves the record untouched, whereas a purchase beyond the cap
    // skips the step but still sets the purchase flag below.
    if (!tier) return;
    const int levels = Const().PurchaseLevelDownValues.ValueOr(*tier);
    // The levels are summed because tiers take off different amounts, so a step count alone could
    // not give the offset back.
    record.SetPurchaseDownLevelValue(record.PurchaseDownLevelValue() + levels);
    record.SetPurchaseDownLevelCount(record.PurchaseDownLevelCount() + 1);
    LowerCurrentLevel(levels);
  }
  record.SetIsPurchase(true);
}

void HardDifficultyManager::SetLevelPass() {
  Counters& record = DB::HardDifficulty();
  const bool steppedDown = record.UserPropDownLevelCount() > 0 || record.GoldEnergyDownLevelCount() > 0 ||
                           record.GoldReviveDownLevelCount() > 0 || record.RestartDownLevelCount() > 0 ||
                           record.PurchaseDownLevelCount() > 0;
  // Any step down lowers the lasting offset, a struggle too small for a step keeps it, and a win
  // without either raises it. With an offset of 4 and an UpLevelCount of 2, the results are 2, 4
  // and 6.
  const int direction = steppedDown ? -1 : (isRepeat_ || isUseProp_ ? 0 : 1);
  record.SetPassFixedLevel(PassFixLevel() + direction * Const().UpLevelCount);
  // Has to come last, since the direction above is read from the counters and flags that this
  // clears.
  PassLevelReset();
}

void HardDifficultyManager::PassLevelReset() {
  Counters& record = DB::HardDifficulty();
  isRepeat_ = isUseProp_ = false;
  // PassFixedLevel stays out of this list because it must outlast the level.
  for (const auto reset :
       {&Counters::SetUserPropTimes, &Counters::SetUserPropDownLevelCount, &Counters::SetGoldEnergyTimes,
        &Counters::SetGoldEnergyDownLevelCount, &Counters::SetGoldReviveTimes, &Counters::SetGoldReviveDownLevelCount,
        &Counters::SetRestartTimes, &Counters::SetRestartDownLevelCount, &Counters::SetPurchaseDownLevelValue,
        &Counters::SetPurchaseDownLevelCount}) {
    (record.*reset)(0);
  }
  record.SetIsPurchase(false);
}

int HardDifficultyManager::PassFixLevel() const { return DB::HardDifficulty().PassFixedLevel(); }

int HardDifficultyManager::UsePropFixLevel() const {
  // Derived from the step count and the present constant, so a changed constant also changes the
  // weight of steps already taken.
  return -DB::HardDifficulty().UserPropDownLevelCount() * Const().PropUseLevelDownCount;
}

int HardDifficultyManager::GoldEnergyFixLevel() const {
  return -DB::HardDifficulty().GoldEnergyDownLevelCount() * Const().GoldEnergyLevelDownCount;
}

int HardDifficultyManager::GoldReviveFixLevel() const {
  return -DB::HardDifficulty().GoldReviveDownLevelCount() * Const().GoldReviveLevelDownCount;
}

int HardDifficultyManager::LevelRestartFixLevel() const {
  return -DB::HardDifficulty().RestartDownLevelCount() * Const().RestartLevelDownCount;
}

int HardDifficultyManager::PurchaseFixLevel() const { return -DB::HardDifficulty().PurchaseDownLevelValue(); }

int HardDifficultyManager::RepeatFixLevel() const {
  return UsePropFixLevel() + GoldEnergyFixLevel() + GoldReviveFixLevel() + LevelRestartFixLevel() + PurchaseFixLevel();
}

}  // namespace puzzle
