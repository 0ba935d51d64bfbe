/*
 * Runs two ad offers from stored records: a set of reward boxes, one drawn per quality, and a
 * number of free gold ads. InitData groups the configured boxes and has to come before UpdateInfo,
 * which draws the set when it is due and resets the count of opened boxes. That count, raised by
 * AddOpenLevel, is also the index of the next box in the stored list. InitAdFreeData refills the
 * gold ads by local day, and UpdateAdFreeData takes one off and stamps the end of the wait.
 */
#include "economy/adboxes/ad_reward_box_manager.h"

#include <algorithm>

#include "data/config/ads_const.h"
#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/ad_reward_box.h"
#include "data/records/ads_data.h"
#include "data/store/storage_mgr.h"
#include "economy/energy/energy_manager.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/m_math.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"

namespace economy {
namespace {

using data::DB;
using foundation::DateTime;
using foundation::TimeUtils;

const data::CommonConst& Common() { return data::ConfigManager::GetConfigOrEmpty<data::CommonConst>(); }
const data::AdsConst& Ads() { return data::ConfigManager::GetConfigOrEmpty<data::AdsConst>(); }

int64_t LocalSeconds() { return TimeUtils::TotalSeconds(DateTime::Now()); }
// Renewals are counted in whole local days, so they fall at local midnight.
int64_t LocalDay() { return TimeUtils::TotalDays(DateTime::Now()); }

bool GrantsEnergyTime(const ShopAdBox& box) {
  return box.Rewards.find(static_cast<int>(data::PropID::EnergyTime)) != box.Rewards.end();
}

}  // namespace

void AdRewardBoxManager::InitData() {
  // Emptied first, so a repeated call does not list the boxes twice. Without the config it stays
  // empty, and the drawn set is empty too.
  rewardBoxInfo_.clear();
  shopAdBoxConfig_ = data::ConfigManager::GetConfig<ShopAdBoxConfig>();
  if (!shopAdBoxConfig_) return;
  const int count = shopAdBoxConfig_->GetRowCount();
  for (int id = 1; id <= count; ++id) {
    const ShopAdBox* box = shopAdBoxConfig_->FindRow(id);
    if (!box) {
      engine::Log::Error(foundation::Format("ShopAdBox has no Id {0}: its Ids must run from 1 to {1}", id, count));
      continue;
    }
    // Groups keep the order in which their quality first appears, and the drawn set follows it:
    // rows 1, 2 and 3 of quality 2, 1 and 2 give boxes 1 and 3 for quality 2, then box 2 for
    // quality 1.
    auto group = std::find_if(rewardBoxInfo_.begin(), rewardBoxInfo_.end(),
                              [box](const auto& entry) { return entry.first == box->Quailty; });
    if (group == rewardBoxInfo_.end()) group = rewardBoxInfo_.insert(rewardBoxInfo_.end(), {box->Quailty, {}});
    group->second.push_back(id);
  }
}

void AdRewardBoxManager::UpdateInfo() {
  const int64_t dayStart = LocalDay() * TimeUtils::SecondsPerDay;
  data::AdRewardBox& record = DB::AdRewardBox();
  // A renewal time that could not be read is taken as though the set were renewed today: the boxes opened of it
  // stay opened.
  record.TakePeriod("timeStamp", dayStart + Common().FreeAdRewardBoxCD * int64_t{TimeUtils::SecondsPerDay});
  // With FreeAdRewardBoxCD 2, a set drawn on day 100 is stamped with the start of day 102: day 101
  // keeps it and day 102 renews it.
  const int64_t stamp = record.TimeStamp();
  // A clock set back keeps the set and what was opened of it: only a day on or after the renewal renews.
  if (stamp != 0 && record.IdList().Count() > 0 && dayStart < stamp) {
    // Counted from the start of the day, not from now, so it stays the same at any hour;
    // GetCDTimes gives the running time.
    leftDayForSeconds_ = stamp - dayStart;
    return;
  }
  const auto together = data::StorageMgr::Together();
  // The count indexes the list, so a new list has to start at 0.
  record.SetOpenLevel(0);
  record.SetTimeStamp(dayStart + Common().FreeAdRewardBoxCD * int64_t{TimeUtils::SecondsPerDay});
  UpdateAdRewardBoxIds();
  leftDayForSeconds_ = record.TimeStamp() - dayStart;
}

void AdRewardBoxManager::UpdateAdRewardBoxIds() {
  std::vector<int> ids;
  // Such a player is not offered EnergyTime boxes, except where a quality has no others, because
  // each quality fills one place in the set.
  const bool freePlay = EnergyManager::Instance().IsInUnlimitedEnergyLevel();
  // A group is created together with its first id, and each id had a row when InitData ran, so the
  // draw has at least one candidate and FindRow is dereferenced without a test.
  for (const auto& [quality, boxes] : rewardBoxInfo_) {
    std::vector<int> allowed;
    for (const int id : boxes)
      if (!freePlay || !GrantsEnergyTime(*shopAdBoxConfig_->FindRow(id))) allowed.push_back(id);
    if (allowed.empty()) {
      engine::Log::Error(foundation::Format(
          "ShopAdBox quality {0} has only EnergyTime boxes for a free-play player: any of them is taken", quality));
      allowed = boxes;
    }
    ids.push_back(allowed[foundation::MMath::Random(static_cast<int>(allowed.size()))]);
  }
  DB::AdRewardBox().IdList().Set(std::move(ids));
}

// Falls to 0 at the renewal time and goes below it until UpdateInfo has drawn a new set.
int64_t AdRewardBoxManager::GetCDTimes() const { return DB::AdRewardBox().TimeStamp() - LocalSeconds(); }

void AdRewardBoxManager::AddOpenLevel() {
  DB::AdRewardBox().SetOpenLevel(DB::AdRewardBox().OpenLevel() + 1);
  foundation::DispatcherMgr::Emit("GetAdReward");
}

bool AdRewardBoxManager::CheckHasFreeReward() const {
  const auto& list = DB::AdRewardBox().IdList();
  const int open = DB::AdRewardBox().OpenLevel();
  // Once every box is opened, say 5 of 5, the count equals the list's length and there is no next
  // box to look at.
  if (!Common().FreeAdRewardBoxSwitch || list.Count() == 0 || open >= list.Count() || open < 0) return false;
  const ShopAdBox* box = shopAdBoxConfig_ ? shopAdBoxConfig_->FindRow(list[open]) : nullptr;
  if (!box) engine::Log::Error(foundation::Format("AdRewardBox.IdList holds {0}, which ShopAdBox has not", list[open]));
  // Only a cost of exactly -1 counts here; a cost of 0 does not.
  return box && box->GoldCost == -1;
}

std::vector<int> AdRewardBoxManager::RewardList() const { return DB::AdRewardBox().IdList().Get(); }

int AdRewardBoxManager::OpenLevel() const { return DB::AdRewardBox().OpenLevel(); }

void AdRewardBoxManager::InitAdFreeData() {
  data::AdsData& ads = DB::AdsData();
  const int64_t today = LocalDay();
  // A stored day that could not be read is today: the ads watched in it stay watched.
  ads.TakePeriod("adFreeGoldUtcDay", today);
  // With AdFreeGoldGoldDailyCD 1 and a last refill on day 100, day 101 refills, while days 100 and
  // 99 do not. A value of 0 refills at once.
  const int64_t last = ads.AdFreeGoldUtcDay();
  // A clock set back refills nothing: the ads left wait for a day that is due.
  if (last == 0 || today >= last + Ads().AdFreeGoldGoldDailyCD) {
    const auto together = data::StorageMgr::Together();
    ads.SetAdFreeGoldTimes(std::max(Ads().AdFreeGoldDailyGoldTimes, 0));
    ads.SetAdFreeGoldUtcDay(today);
  }
}

void AdRewardBoxManager::UpdateAdFreeData() {
  data::AdsData& ads = DB::AdsData();
  const auto together = data::StorageMgr::Together();
  // This wait is kept in UTC seconds, unlike the refill in InitAdFreeData, which goes by the local
  // day.
  ads.SetAdFreeGoldUtcTime(TimeUtils::TotalSeconds(DateTime::UtcNow()) + Ads().AdFreeGoldGoldGetCD);
  // The count stops at 0, so a call with no ads left stores no negative number.
  ads.SetAdFreeGoldTimes(std::max(ads.AdFreeGoldTimes() - 1, 0));
}

}  // namespace economy
