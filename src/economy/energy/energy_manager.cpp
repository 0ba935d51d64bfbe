/*
 * Spends, regenerates and grants energy against two stored clocks: the start of the running
 * regeneration period and the end of the unlimited window. Regeneration is worked out on demand:
 * the time since the stored start, divided by the period, gives the points due, and the start then
 * moves on by whole periods. Each refresh arms an alert that calls the same refresh again, so the
 * cycle runs itself until the cap is reached or the window ends.
 */
#include "economy/energy/energy_manager.h"

#include <algorithm>
#include <limits>

#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/rewards/reward.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/date_text.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "play/ports/activities_port.h"
#include "play/ports/item_analytics_port.h"

namespace economy {
namespace {

using data::cf_const;
using data::DB;
using data::PropID;
using engine::Service;
using foundation::DispatcherMgr;
using foundation::TimeUtils;

// What analytics are told is left after a replay that cost nothing.
constexpr int kFreeReplay = 1000;

int64_t Now() { return TimeUtils::TotalSeconds(foundation::DateTime::UtcNow()); }

const data::CommonConst& Common() { return data::ConfigManager::GetConfigOrEmpty<data::CommonConst>(); }

}  // namespace

// Start-up calls this from two hooks, so it has to bear repeating: a converted text time is
// already cleared, granted points are already off the clock, and Arm replaces an alert instead of
// adding one.
void EnergyManager::Init() {
  // The conversion goes first because the window's refresh reads only the UTC field. A window
  // still stored as text would be announced as ended.
  ConvertLegacyUnlimitedTime();
  RefreshEnergyUnlimitedTime();
  RefreshEnergy();
}

void EnergyManager::ConvertLegacyUnlimitedTime() {
  data::Bag& bag = DB::Bag();
  // A UTC end that is already set wins over the text.
  if (bag.EnergyUnlimitedUTCTime() != 0 || bag.EnergyUnlimitedTime().empty()) return;
  if (const auto end = foundation::TryParseDateTime(bag.EnergyUnlimitedTime()))
    bag.SetEnergyUnlimitedUTCTime(TimeUtils::TotalSeconds(end->ToUniversalTime()));
  // Cleared even when the text could not be parsed, so an unreadable time is dropped and not tried
  // again at the next start.
  bag.SetEnergyUnlimitedTime("");
}

int EnergyManager::EnergyCount() const { return DB::Bag().GetProp(PropID::Energy); }

bool EnergyManager::HasEnergy() const {
  return EnergyCount() >= Common().EnergyReduceValue || IsInUnlimitedEnergyLevel() || HasUnlimitedEnergy();
}

bool EnergyManager::IsInUnlimitedEnergyLevel() const {
  const int bound = cf_const::Instance().unlimitedEnergyLv;
  // A bound of -1 makes all levels free. Otherwise the test is strict: with a bound of 10, a
  // player whose highest passed level is 9 still plays free, and one at 10 pays.
  return bound == -1 || data::PlayerManager::Instance().MaxPassedLevel() < bound;
}

void EnergyManager::ConsumeEnergy(const std::string& place) {
  // Stands before the early returns, so the win count is reset for free replays too.
  Service<play::ActivitiesPort>().ResetWinCount(true, DB::User().GetCurrentLevel(), place);
  const int cost = Common().EnergyReduceValue;
  if (IsInUnlimitedEnergyLevel() || cost <= 0 || HasUnlimitedEnergy())
    return Service<play::ItemAnalyticsPort>().Deduct_Energy(kFreeReplay);

  const int count = EnergyCount();
  if (count <= 0) return;
  // The clock stands still at and above the cap, so its old start must not count.
  if (count >= cf_const::Instance().maxEnergyRecover) {
    // With a cap of 5 and a count of 5, the first point is due one full period from now, however
    // old the stored start was.
    DB::Bag().SetEnergyRecoverCDStartUTCTime(Now());
    Arm(recoverAlert_, Now() + std::max(GetRecoverCD(), 0), &EnergyManager::RefreshEnergy);
  }
  // Takes no more than is there: a cost of 2 with 1 left charges 1, and the count ends at 0.
  DB::Bag().ModifyEnergy(-std::min(cost, count), ToString(RewardPlaceEnum::Game));
  Service<play::ItemAnalyticsPort>().Deduct_Energy(EnergyCount());
}

int EnergyManager::GetRecoverCD() const {
  // Read afresh on each call, so a battle pass bought in mid-period changes the divisor for time
  // that has already gone by.
  return Service<play::ActivitiesPort>().HasBoughtBattlePass() ? Common().BattlePassHitPointTime
                                                               : cf_const::Instance().addEnergyTime;
}

// Negative while the device clock is behind the stored start, and longer than one period until
// RefreshEnergy moves the start on.
int64_t EnergyManager::PastRecoverTime() const { return Now() - DB::Bag().EnergyRecoverCDStartUTCTime(); }

void EnergyManager::RefreshEnergy() {
  const int64_t missing = int64_t{cf_const::Instance().maxEnergyRecover} - EnergyCount();
  if (missing <= 0) return;
  const int period = GetRecoverCD();
  if (period <= 0)
    return engine::Log::Error("Energy cannot regenerate: addEnergyTime and BattlePassHitPointTime must be positive");

  // While the device clock is set back before the start nothing is gained, and the timer waits for it.
  const int64_t gained = std::clamp<int64_t>(PastRecoverTime() / period, 0, missing);
  // With a period of 300, a start of 1000 and a clock of 1700, 2 points are due. The start moves
  // to 1600, not 1700, so the 100 seconds already waited still count, and the next alert is set
  // for 1900. When the points fill the cap, no alert is needed and ConsumeEnergy restarts the
  // clock later.
  if (gained < missing) {
    const int64_t start = DB::Bag().EnergyRecoverCDStartUTCTime() + gained * period;
    if (gained > 0) DB::Bag().SetEnergyRecoverCDStartUTCTime(start);
    Arm(recoverAlert_, start + period, &EnergyManager::RefreshEnergy);
  }
  if (gained > 0) DB::Bag().ModifyEnergy(static_cast<int>(gained), ToString(RewardPlaceEnum::Time));
}

bool EnergyManager::HasUnlimitedEnergy() const { return LeftEnergyUnlimitedTime() > 0; }

int64_t EnergyManager::EnergyUnlimitedUTCTime() const { return DB::Bag().EnergyUnlimitedUTCTime(); }

int EnergyManager::LeftEnergyUnlimitedTime() const {
  const int64_t now = Now();
  // An end in the past is raised to now and gives 0; a very distant one is cut so that the
  // difference fits an int. An end of 1500 at time 1200 gives 300.
  return static_cast<int>(std::clamp(EnergyUnlimitedUTCTime(), now, now + std::numeric_limits<int>::max()) - now);
}

void EnergyManager::AddEnergyUnlimitedTime(int64_t seconds, bool announce) {
  // At time 1000, 600 seconds added to a window ending at 1600 give 2200. If the window ended at
  // 700, they count from now and give 1600.
  const int64_t end = std::max(EnergyUnlimitedUTCTime(), Now()) + seconds;
  DB::Bag().SetEnergyUnlimitedUTCTime(end);
  Arm(unlimitedAlert_, end, &EnergyManager::RefreshEnergyUnlimitedTime);
  if (announce) AnnounceUnlimitedTime();
}

void EnergyManager::AnnounceUnlimitedTime() { DispatcherMgr::Emit("ForceUpdate" + ToString(PropID::Energy)); }

void EnergyManager::RefreshEnergyUnlimitedTime() {
  // The alert leads back here, so an end that has moved, or a clock set back meanwhile, only arms
  // it again.
  if (HasUnlimitedEnergy())
    return Arm(unlimitedAlert_, EnergyUnlimitedUTCTime(), &EnergyManager::RefreshEnergyUnlimitedTime);
  if (EnergyUnlimitedUTCTime() != 0) DB::Bag().SetEnergyUnlimitedUTCTime(0);
  DispatcherMgr::Emit("EnergyUnlimitedTimeEnded");
}

// One alert per clock, however often the screens ask for a refresh.
void EnergyManager::Arm(int& alert, int64_t utcSeconds, void (EnergyManager::*refresh)()) {
  auto& time = foundation::TimeManager::Instance();
  // Without this the earlier alert would still fire and run the refresh an extra time. The id is
  // held by reference, so the new one replaces it in the member.
  time.CancelAlert(alert);
  alert = time.SetupAlertUTC(utcSeconds, [this, refresh] { (this->*refresh)(); });
}

}  // namespace economy
