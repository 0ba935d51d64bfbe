/*
 * Keeps the daily video quotas and wipes the account on this device. The counts left are stored in
 * the user record, while their maxima come from the ads configuration. CheckLoginDate refills the
 * counts on a new day, UpdatePlayerDate caps them in between, and ConsumePropAdCount spends those
 * of props. A wipe runs from ClearAccountData through Loading to ReloadGame, which drops records,
 * labels and configurations before the loading screen opens.
 */
#include "data/player_manager.h"

#include <algorithm>

#include "data/config/ads_const.h"
#include "data/config/cf_const.h"
#include "data/config/config_manager.h"
#include "data/config/data_cfg.h"
#include "data/data_manager.h"
#include "data/db.h"
#include "data/labels/user_label_manager.h"
#include "data/ports/analytics_port.h"
#include "data/ports/reload_port.h"
#include "data/ports/sign_in_port.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/special_block_data.h"
#include "data/records/user.h"
#include "foundation/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "shell/assets/asset_bundle_manager.h"

namespace data {
namespace {

using foundation::TimeUtils;

constexpr float kReloadDelay = 1;

const AdsConst& Ads() { return ConfigManager::GetConfigOrEmpty<AdsConst>(); }

// The daily videos that give one prop.
struct PropQuota {
  PropID prop;
  // Member pointers, so that one loop can serve the quotas of different props; they are applied to
  // the current user and configuration at each call.
  const int& (User::*left)() const;
  void (User::*setLeft)(int);
  int AdsConst::*maximum;
  int AdsConst::*payingMaximum;

  // Worked out anew each time, so a player who starts paying gets the other maximum at the next
  // call. For Hint that means PayingUsersHintAdNum in place of HintAdNum.
  int Maximum() const { return Ads().*(DB::User().IsPayingUsers() ? payingMaximum : maximum); }
  int Left() const { return (DB::User().*left)(); }
  void SetLeft(int count) const { (DB::User().*setLeft)(count); }
};

// A row added here joins the daily refill, the capping and the per-prop getters at once. A prop
// without a row counts as 0 everywhere.
constexpr PropQuota kPropQuotas[] = {
    {PropID::Hint, &User::SurHintAdNum, &User::SetSurHintAdNum, &AdsConst::HintAdNum, &AdsConst::PayingUsersHintAdNum},
    {PropID::Magic, &User::SurMagicAdNum, &User::SetSurMagicAdNum, &AdsConst::MagicAdNum,
     &AdsConst::PayingUsersMagicAdNum},
    {PropID::Refresh, &User::SurRefreshAdNum, &User::SetSurRefreshAdNum, &AdsConst::RefreshAdNum,
     &AdsConst::PayingUsersRefreshAdNum},
    {PropID::Freeze, &User::SurFreezeAdNum, &User::SetSurFreezeAdNum, &AdsConst::FreezeAdNum,
     &AdsConst::PayingUsersFreezeAdNum},
    {PropID::StarDouble, &User::SurStarDoubleAdNum, &User::SetSurStarDoubleAdNum, &AdsConst::StarDoubleAdNum,
     &AdsConst::PayingUserStarDoubleAdNum},
    {PropID::ShoppingCar, &User::SurShoppingCarAdNum, &User::SetSurShoppingCarAdNum, &AdsConst::ShoppingCarAdNum,
     &AdsConst::PayingUsersShoppingCarAdNum},
    {PropID::ExtraTime, &User::SurExtraTimeAdNum, &User::SetSurExtraTimeAdNum, &AdsConst::ExtraTimeAdNum,
     &AdsConst::PayingUsersExtraTimeAdNum},
};

const PropQuota* QuotaOf(PropID prop) {
  const auto found = std::ranges::find(kPropQuotas, prop, &PropQuota::prop);
  return found == std::end(kPropQuotas) ? nullptr : found;
}

}  // namespace

int PlayerManager::CurrentStarCount() const { return DB::Bag().GetProp(PropID::Star); }

int PlayerManager::MaxPassedLevel() const { return DB::User().MaxPassedLevel(); }

void PlayerManager::CheckLoginDate() {
  User& user = DB::User();
  const int64_t now = TimeUtils::TotalSeconds(foundation::DateTime::UtcNow());
  // A stored day that could not be read is today: the day's quotas stay as they were used.
  user.TakePeriod("loginTimestamp", now);
  // Whole days since the epoch are compared, not elapsed time: a login at 23:59 UTC and another at
  // 00:01 fall on different days and refill.
  if (user.LoginTimestamp() / TimeUtils::SecondsPerDay == now / TimeUtils::SecondsPerDay) return;

  user.SetSurReviveAdNum(GetMaxReviveAdCount());
  for (const PropQuota& quota : kPropQuotas) quota.SetLeft(quota.Maximum());
  user.SetSurFreeGoldNum(cf_const::Instance().freeGoldNum);
  user.SetSurEnergyAdNum(GetMaxEnergyAdCount());
  DB::SpecialBlockData().SetAvailableDailyCount(0);
  DB::SpecialBlockData().SetRewardCount(0);
  // Last, so that an interrupted refill is made again.
  user.SetLoginTimestamp(now);
}

void PlayerManager::UpdatePlayerDate() {
  User& user = DB::User();
  const int revives = GetMaxReviveAdCount();
  // A negative count left, the mark of no limit, takes the current maximum. With a maximum of 3, a
  // stored -1 becomes 3, 5 becomes 3 and 2 stays 2.
  user.SetSurReviveAdNum(user.SurReviveAdNum() < 0 ? revives : std::min(user.SurReviveAdNum(), revives));
  // Never raises a count: 2 left of 5 stays 2. A maximum of -1 wins over any count from 0 up,
  // which makes the quota unlimited.
  for (const PropQuota& quota : kPropQuotas) quota.SetLeft(std::min(quota.Left(), quota.Maximum()));
  user.SetSurEnergyAdNum(std::min(user.SurEnergyAdNum(), GetMaxEnergyAdCount()));
}

int PlayerManager::GetMaxReviveAdCount() const {
  return DB::User().IsPayingUsers() ? Ads().PayingUsersReviveAdNum : Ads().ReviveAdNum;
}

int PlayerManager::GetMaxPropAdCount(PropID propID) const {
  const PropQuota* quota = QuotaOf(propID);
  return quota ? quota->Maximum() : 0;
}

int PlayerManager::GetMaxEnergyAdCount() const { return Ads().EnergyDailyAdNum; }

int PlayerManager::GetLeftPropAdCount(PropID propID) const {
  const PropQuota* quota = QuotaOf(propID);
  return quota ? quota->Left() : 0;
}

void PlayerManager::ConsumePropAdCount(PropID propID, int count) {
  const PropQuota* quota = QuotaOf(propID);
  // With 3 left, spending 2 leaves 1; with 1 left, spending 2 changes nothing. An unlimited -1
  // also fails the test for a count of 1, so it stays -1.
  if (quota && quota->Left() >= count) quota->SetLeft(quota->Left() - count);
}

void PlayerManager::ClearAccountData() {
  // Sent before Loading, because the level and the platform are read from the records that the
  // wipe resets.
  engine::Service<AnalyticsPort>().Track("AcountDate_Clear",
                                         {{"Level_ID", MaxPassedLevel()},
                                          {"Platform", DB::Account().LoginPlatform()},
                                          {"ResourceVersion", shell::AssetBundleManager::Instance().VersionNumber()},
                                          {"Steps", 3}},
                                         false);
  Loading();
}

void PlayerManager::Loading() {
  DataManager& manager = DataManager::I();
  engine::Service<SignInPort>().Logout();
  // Queued uploads would bring the wiped progress back at the next sign-in.
  for (const std::string& userId : {manager.sUid, DB::Account().Userid()}) manager.ClearStoredQueues(userId);
  // Must follow the loop above, which still needs the old user id from the account record.
  manager.InitLocalDataAll();
  manager.WriteLocalDataAll();
  manager.CLearData();
  DataCfg::ClearInfo();
  ReloadGame();
}

void PlayerManager::ReloadGame() {
  // The screens go first, so that none is open while the records, labels and configurations behind
  // them are cleared.
  engine::Service<ReloadPort>().CloseScreens();
  DataManager::I().ClearRecords();
  UserLabelManager::Instance().Clear();
  ConfigManager::Instance().ClearConfigs();
  // The callback captures nothing and looks the port up when it fires, so it does not depend on
  // this object.
  foundation::TimeManager::Instance().SetupAlert(kReloadDelay,
                                                 [] { engine::Service<ReloadPort>().OpenLoadingScreen(); });
}

}  // namespace data
