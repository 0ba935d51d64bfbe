/*
 * Decides whether a level starts through the booster dialog, collects the booster values for it
 * and keeps the win-streak record. CheckOpenBox either starts play at once or stores the callback
 * and opens a dialog. The slots then fill boosterCache_ through CacheInfo, and StartGame adds the
 * track's rewards, announces the cache and runs the callback. WinGame and GameLose move two stored
 * numbers: the index, which picks the track step, and the victory points, which pick the
 * difficulty row. Those rows are found only after InitData.
 */
#include "economy/boosters/booster_info_manager.h"

#include <algorithm>

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/booster_info.h"
#include "data/records/user.h"
#include "economy/boosters/booster_box.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "play/flow/play_events.h"

namespace economy {

using data::ConfigManager;
using data::DB;
using data::PropID;
using foundation::DispatcherMgr;

// The zero test comes first because n % 0 is undefined. With period 3, 6 holds and 7 does not; n =
// 0 holds for every period.
bool IsMultipleOf(int n, int period) { return period == 0 ? n == 0 : n % period == 0; }

namespace {

// Both constant sets name a booster's value alike.
template <class Consts>
int BoosterValueOf(const Consts& c, PropID propID) {
  switch (propID) {
    case PropID::ExtraTime:
      return c.AddSeconds;
    case PropID::ShoppingCar:
      return c.ShoppingCarCapacity;
    case PropID::StarDouble:
      return c.StarAddMultiple;
    default:
      return 0;
  }
}

}  // namespace

void BoosterInfoManager::InitData() {
  victoryBoosterCache_.clear();
  for (const auto& row : ConfigManager::GetConfigOrEmpty<VictoryBoosterDifficultChangeConfig>().Rows()) {
    // emplace keeps the first row of a repeated key; VictoryRow looks the key up by victory
    // points.
    if (!victoryBoosterCache_.emplace(row.DifficultChangeValue, row).second)
      engine::Log::Error(
          "Config:VictoryBoosterDifficultChange key DifficultChangeValue: " + std::to_string(row.DifficultChangeValue) +
          " is repeated; row " + std::to_string(row.Id) + " is ignored");
  }
}

int BoosterInfoManager::NextLevel() { return DB::User().MaxPassedLevel() + 1; }

const BoosterConst& BoosterInfoManager::Const() const { return ConfigManager::GetConfigOrEmpty<BoosterConst>(); }

const VictoryBoosterConst& BoosterInfoManager::VictoryConst() const {
  return ConfigManager::GetConfigOrEmpty<VictoryBoosterConst>();
}

bool BoosterInfoManager::BoosterIsUnlock() const {
  return NextLevel() >= Const().BoostShowLevel && Const().BoostIsOpen == 1;
}

void BoosterInfoManager::CheckOpenBox(std::function<void()> closeCallBack) {
  if (!BoosterIsUnlock()) {
    // No booster of an earlier level may reach one whose dialog did not open.
    ClearCache();
    boosterCloseCallBack_ = nullptr;
    foundation::EventDispatcher::DispatchEvent<play::BoosterUnlockEvent>(nullptr);
    DispatcherMgr::Emit("GamePause", false, "Pause");
    if (closeCallBack) closeCallBack();
    return;
  }
  // Stored before the dialog exists, because StartGame, called from its buttons, takes the
  // callback from here.
  boosterCloseCallBack_ = std::move(closeCallBack);
  DispatcherMgr::Emit("GamePause", true, "Pause");
  data::BoosterInfo& record = DB::BoosterInfo();
  // The description comes first only at the level that unlocks the track, and only while the
  // stored guide flag is 0; setting the flag below keeps it from coming again.
  if (!IsUnlockLevel() || record.IsShowGuide() != 0) {
    BoosterBox::Create();
    return;
  }
  record.SetIsShowGuide(1);
  if (auto* description = BoosterDescriptionBox::Create()) description->OpenBoosterBox = true;
}

void BoosterInfoManager::StartGame() {
  // Rewards go in first: needDelay and the event both read the finished cache, so an ExtraTime
  // that comes from the track alone also sets needDelay.
  AddTrackRewards();
  const bool needDelay = boosterCache_.contains(PropID::ExtraTime) || boosterCache_.contains(PropID::StarDouble);
  foundation::EventDispatcher::DispatchEvent<play::StarBoosterEvent>(nullptr, boosterCache_, needDelay);
  // Play starts once per dialog.
  if (auto callBack = std::exchange(boosterCloseCallBack_, nullptr)) callBack();
}

// Adds the current step's rewards on top of the chosen boosters. With ExtraTime cached at 10, a
// reward of two and a track value of 5, the entry becomes 10 + 5 * 2 = 20. Step 0 or a missing row
// adds nothing.
void BoosterInfoManager::AddTrackRewards() {
  const int step = CurrentStep();
  if (step <= 0) return;
  const auto* row = ConfigManager::GetConfigOrEmpty<VictoryBoosterRewardConfig>().GetRowData(step);
  if (!row) return;
  for (const auto& [booster, count] : ParseBoosterPairs(row->Rewards, row->Id))
    VictoryValueAddToCacheInfo(booster, GetValueByPropID(booster, true) * count);
}

// Assigns rather than adds, so it has to run before AddTrackRewards, whose sum it would overwrite.
void BoosterInfoManager::CacheInfo(PropID propID, bool isUnlimitedTime) {
  if (!isUnlimitedTime) DB::Bag().Modify(propID, -1, "Game", true, "");
  boosterCache_[propID] = GetValueByPropID(propID, false);
}

// A missing entry starts at 0, so a track reward counts even when the booster was not chosen.
void BoosterInfoManager::VictoryValueAddToCacheInfo(PropID propID, int value) { boosterCache_[propID] += value; }

int BoosterInfoManager::GetBoosterValue(PropID propID) const {
  const auto it = boosterCache_.find(propID);
  return it == boosterCache_.end() ? 0 : it->second;
}

int BoosterInfoManager::GetValueByPropID(PropID propID, bool isVictory) const {
  return isVictory ? BoosterValueOf(VictoryConst(), propID) : BoosterValueOf(Const(), propID);
}

int BoosterInfoManager::GetUnlockLevelByPropID(PropID propID) const {
  switch (propID) {
    case PropID::ExtraTime:
      return Const().ExtraTimeUnlockLevel;
    case PropID::ShoppingCar:
      return Const().ShoppingCarUnlockLevel;
    case PropID::StarDouble:
      return Const().StarDoubleUnlockLevel;
    default:
      return 0;
  }
}

bool BoosterInfoManager::GetIsUsingByPropID(PropID propID) const {
  const data::BoosterInfo& record = DB::BoosterInfo();
  switch (propID) {
    case PropID::ExtraTime:
      return record.ExtraTimeIsUsing();
    case PropID::ShoppingCar:
      return record.ShoppingCartIsUsing();
    case PropID::StarDouble:
      return record.StarDoubleIsUsing();
    default:
      return false;
  }
}

void BoosterInfoManager::SetBoosterStage(PropID propID, bool isUsing) {
  data::BoosterInfo& record = DB::BoosterInfo();
  switch (propID) {
    case PropID::ExtraTime:
      record.SetExtraTimeIsUsing(isUsing);
      break;
    case PropID::ShoppingCar:
      record.SetShoppingCartIsUsing(isUsing);
      break;
    case PropID::StarDouble:
      record.SetStarDoubleIsUsing(isUsing);
      break;
    default:
      break;
  }
}

int BoosterInfoManager::GetUnlimitedTime() const { return DB::BoosterInfo().GetBoosterUnlimitedTime(); }

bool BoosterInfoManager::VictoryBoosterIsUnlock() const {
  return NextLevel() >= VictoryConst().UnlockLv && VictoryConst().IsOpen == 1;
}

bool BoosterInfoManager::IsUnlockLevel() const { return NextLevel() == VictoryConst().UnlockLv; }

const std::vector<VictoryBoosterReward>& BoosterInfoManager::VictoryRewards() const {
  return ConfigManager::GetConfigOrEmpty<VictoryBoosterRewardConfig>().Rows();
}

int BoosterInfoManager::CurrentStep() const {
  return std::clamp(DB::BoosterInfo().CurrentIndex(), 0, static_cast<int>(VictoryRewards().size()));
}

float BoosterInfoManager::TrackFill() const {
  const auto rows = VictoryRewards().size();
  // The casts avoid integer division: step 2 of 3 gives about 0.67, not 0.
  return rows == 0 ? 0.f : static_cast<float>(CurrentStep()) / static_cast<float>(rows);
}

// The points restart at 1 on the first win after a loss and otherwise keep growing, while the
// index stops at the row count: with three rows, index 3 and 5 points become 3 and 6. While the
// track is locked a win changes nothing.
void BoosterInfoManager::WinGame() {
  if (!VictoryBoosterIsUnlock()) return;
  data::BoosterInfo& record = DB::BoosterInfo();
  const int index = std::max(record.CurrentIndex(), 0) + 1;
  record.SetVictoryPoint(index == 1 ? 1 : record.VictoryPoint() + 1);
  record.SetCurrentIndex(std::min(index, static_cast<int>(VictoryRewards().size())));
}

// The index returns to 0 on each call, but the points drop only when the fail count is a multiple
// of the period. With {2, 3} and four fails, 5 points become 2, and 1 point becomes 0 through the
// last check. A list shorter than two leaves the points alone.
void BoosterInfoManager::GameLose() {
  data::BoosterInfo& record = DB::BoosterInfo();
  record.SetCurrentIndex(0);
  const data::IntList& reduce = VictoryConst().VictoryBoostDiffReduceNum;
  if (reduce.size() < 2) return;
  if (IsMultipleOf(DB::User().LevelFailCount(), reduce[0])) record.SetVictoryPoint(record.VictoryPoint() - reduce[1]);
  if (record.VictoryPoint() < 0) record.SetVictoryPoint(0);
}

// Finds the row whose DifficultChangeValue equals the current points. The pointer aims into
// victoryBoosterCache_ and holds until InitData clears it.
const VictoryBoosterDifficultChange* BoosterInfoManager::VictoryRow() const {
  const auto it = victoryBoosterCache_.find(DB::BoosterInfo().VictoryPoint());
  return it == victoryBoosterCache_.end() ? nullptr : &it->second;
}

int BoosterInfoManager::GetTimeChangeValue() const {
  const auto* row = VictoryRow();
  return row ? row->TimeChangeValue : 0;
}

int BoosterInfoManager::GetDifficultChangeValue() const {
  const auto* row = VictoryRow();
  return row ? row->DifficultChangeValue : 0;
}

// Without a row this falls back to 1, whereas the two getters above fall back to 0.
float BoosterInfoManager::GetSampleLevelValue() const {
  const auto* row = VictoryRow();
  return row ? row->FailWeightValue : 1.f;
}

}  // namespace economy
