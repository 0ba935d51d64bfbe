#include "layout/player_at_limits.h"

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/battle_pass.h"
#include "data/records/booster_info.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"

namespace layout {

using data::DB;
using data::PropID;

namespace {

constexpr std::pair<PropID, int> kCounts[] = {
    {PropID::Money, 9'999'999}, {PropID::Star, 9'999'999}, {PropID::Hint, 999},      {PropID::Freeze, 999},
    {PropID::Magic, 999},       {PropID::Refresh, 999},    {PropID::ExtraTime, 999}, {PropID::ShoppingCar, 999},
    {PropID::StarDouble, 999},  {PropID::Resurgence, 999},
};

}  // namespace

void PutPlayerAtLimits() {
  for (const auto& [prop, count] : kCounts) DB::Bag().SetProp(data::ToString(prop), count);
  DB::Account().SetName(kLongestName);
  DB::Account().SetIsEditorName(true);
  DB::User().SetSumStar(9'999'999);
  DB::Account().SetUserid("f3a9c2e17b5d4086a1e2c3b4d5e6f708");  // as long as the service makes them

  const int64_t now = kSweepUtcMillis / 1000;
  // A battle pass issue that has just begun, with a few tiers reached.
  data::BattlePass& pass = DB::BattlePass();
  pass.SetShortIssue(1);
  pass.SetRewardsPool(1);
  pass.SetUnlockLevel(5);
  pass.SetKeyCount(99);
  pass.SetIsBeenGuided(true);
  pass.SetOpenTime(now);
  // A win streak at its longest, with its badge on the level button.
  DB::BoosterInfo().SetCurrentIndex(3);
  // Two cash offers with their countdowns on the home screen's gift buttons.
  for (const int gift : {5, 6}) DB::GiftStalls().SetGiftsShowInMainScene(gift, now);
}

void KeepCountsAtLimits() {
  for (const auto& [prop, count] : kCounts)
    if (const int now = DB::Bag().GetProp(prop); now != count) DB::Bag().Modify(prop, count - now, "LayoutCheck");
}

}  // namespace layout
