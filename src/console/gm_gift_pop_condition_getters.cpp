/*
 * Turns the gift condition labels into text and writes edited text back to the record behind each
 * label. Reading walks the store's label getters, while writing looks the label up in one table of
 * setters, so the table's keys have to match the getters' Field names exactly. A setter parses and
 * checks the text before it touches a record, and its false result becomes the logged refusal in
 * SetPopCondition. The setters fetch the user, bag and gift records at the time of the write.
 */
#include "console/gm_gift_pop_condition_getters.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "activities/common/activity_math.h"
#include "data/db.h"
#include "data/labels/user_labels.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "foundation/text/parse.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "store/gifts/gift_label_getters.h"

namespace console {
namespace {

using activities::SaturatingAdd;
using data::DB;
using data::PropID;
// False: the value is refused.
using Setter = std::function<bool(const std::string& text)>;

// A setter of a whole number.
Setter Whole(std::function<void(int)> set, bool allowNegative = true) {
  // A text that is not a whole number, or a negative one where those are barred, is refused before
  // set runs. With allowNegative false, "-3" returns false and "0" goes through.
  return [set = std::move(set), allowNegative](const std::string& text) {
    const auto value = foundation::TryParseInt(text);
    if (!value || (!allowNegative && *value < 0)) return false;
    set(*value);
    return true;
  };
}

// A plain counter of the gift record.
Setter Counter(void (data::IGiftStalls::*set)(int)) {
  // The lambda captures just the member pointer and looks the record up on each write, so building
  // the table does not touch the record.
  return Whole([set](int value) { (DB::GiftStalls().*set)(value); });
}

// A level the game can go on from, as the console's level command takes it.
bool PassLevel(const std::string& text) {
  const auto level = foundation::TryParseInt(text);
  if (!level || !data::User::IsPassedLevel(*level)) return false;
  DB::User().SetMaxPassedLevel(*level);
  return true;
}

bool SetDaysSinceLastBuy(const std::string& text) {
  const auto days = foundation::TryParseDouble(text);
  const foundation::DateTime now = foundation::DateTime::Now();
  // Both limits are in days before now: latest reaches back to tick 0, while earliest is negative
  // and reaches forward to MaxTicks. Without them the subtraction below could leave the range a
  // DateTime holds.
  const double latest = static_cast<double>(now.Ticks()) / foundation::TimeSpan::TicksPerDay;
  const double earliest =
      latest - static_cast<double>(foundation::DateTime::MaxTicks) / foundation::TimeSpan::TicksPerDay;
  // A NaN compares false with both limits, so isfinite is what stops it.
  if (!days || !std::isfinite(*days) || *days > latest || *days < earliest) return false;
  // Fractions and negative values count: "2.5" stores the moment 60 hours ago, "-1" the one 24
  // hours ahead.
  DB::GiftStalls().SetLastBoughtTime(foundation::TimeUtils::ToStringFull(now - foundation::TimeSpan::FromDays(*days)));
  return true;
}

const std::map<std::string, Setter>& Setters() {
  using S = data::IGiftStalls;
  // Built once, on the first call. The remaining counts of hints, freezes and money pass false to
  // bar negatives; energy needs no such bar because its raise is clamped at 0.
  static const std::map<std::string, Setter> setters = {
      {"Pass_Level", PassLevel},
      {"Levels_Since_Last_Buy", Whole([](int n) {
         // Stores a level, not a distance: with 50 as the highest passed level, 8 gives 42, and 60
         // gives -10, which is held at 0. The negation is done in 64 bits because the smallest int
         // has no positive counterpart in 32.
         DB::GiftStalls().SetLastBoughtLevel(std::max(0, SaturatingAdd(DB::User().MaxPassedLevel(), -int64_t{n})));
       })},
      {"Days_Since_Last_Buy", SetDaysSinceLastBuy},
      {"Used_Hint_Prop_Count", Whole([](int n) { DB::Bag().SetUseNumTotal(ToString(PropID::Hint), n); })},
      {"Used_Freeze_Prop_Count", Whole([](int n) { DB::Bag().SetUseNumTotal(ToString(PropID::Freeze), n); })},
      {"Hint_Prop_Remaining_Count", Whole([](int n) { DB::Bag().SetProp(ToString(PropID::Hint), n); }, false)},
      {"Freeze_Prop_Remaining_Count", Whole([](int n) { DB::Bag().SetProp(ToString(PropID::Freeze), n); }, false)},
      {"Money_Remaining_Count", Whole([](int n) { DB::Bag().SetProp(ToString(PropID::Money), n); }, false)},
      // Energy is only ever raised.
      {"Energy_Remaining_Count", Whole([](int n) {
         // The typed number is a target, and the difference to the current energy is added: with 3
         // in the bag, 10 raises by 7. With 12 in the bag, 10 becomes a raise of 0 and still
         // counts as accepted.
         const int raise = std::max(0, SaturatingAdd(n, -int64_t{DB::Bag().GetProp(PropID::Energy)}));
         DB::Bag().ModifyEnergy(raise, "GM", true, "");
       })},
      {"Daily_Pass_Level", Counter(&S::SetDailyPassLevel)},
      {"Internal_Purchase_Count", Counter(&S::SetInternalPurchaseTotalCount)},
      {"Use_Gold_Coin_Buy_Hint_Prop_Count", Counter(&S::SetUseGoldCoinBuyHintPropCount)},
      {"Ad_Buy_Hint_Prop_Count", Counter(&S::SetAdBuyHintPropCount)},
      {"Buy_Hint_Prop_Direct_Purchase_Count", Counter(&S::SetBuyHintPropDirectPurchaseCount)},
      {"Daily_Used_Hint_Prop_Count", Counter(&S::SetDailyUsedHintPropCount)},
      {"Daily_Use_Gold_Coin_Buy_Hint_Prop_Count", Counter(&S::SetDailyUseGoldCoinBuyHintPropCount)},
      {"Daily_Ad_Buy_Hint_Prop_Count", Counter(&S::SetDailyAdBuyHintPropCount)},
      {"Buy_Freeze_Prop_Direct_Purchase_Count", Counter(&S::SetBuyFreezePropDirectPurchaseCount)},
      {"Use_Gold_Coin_Buy_Freeze_Prop_Count", Counter(&S::SetUseGoldCoinBuyFreezePropCount)},
      {"Ad_Buy_Freeze_Prop_Count", Counter(&S::SetAdBuyFreezePropCount)},
      {"Daily_Used_Freeze_Prop_Count", Counter(&S::SetDailyUsedFreezePropCount)},
      {"Daily_Use_Gold_Coin_Buy_Freeze_Prop_Count", Counter(&S::SetDailyUseGoldCoinBuyFreezePropCount)},
      {"Daily_Ad_Buy_Freeze_Prop_Count", Counter(&S::SetDailyAdBuyFreezePropCount)},
      {"Revive_Count", Counter(&S::SetReviveCount)},
      {"Ad_Revive_Count", Counter(&S::SetAdReviveCount)},
      {"Gold_Coin_Revive_Count", Counter(&S::SetGoldCoinReviveCount)},
      {"Daily_Revive_Count", Counter(&S::SetDailyReviveCount)},
      {"Daily_Gold_Coin_Revive_Count", Counter(&S::SetDailyGoldCoinReviveCount)},
      {"Daily_Ad_Revive_Count", Counter(&S::SetDailyAdReviveCount)},
      {"Daily_Consume_Energy", Counter(&S::SetDailyConsumeEnergy)},
      {"Use_Gold_Coin_Buy_Energy_Count", Counter(&S::SetUseGoldCoinBuyEnergyCount)},
      {"Ad_Buy_Energy_Count", Counter(&S::SetAdBuyEnergyCount)},
      {"Daily_Use_Gold_Coin_Buy_Energy_Count", Counter(&S::SetDailyUseGoldCoinBuyEnergyCount)},
      {"Daily_Ad_Buy_Energy_Count", Counter(&S::SetDailyAdBuyEnergyCount)},
      {"Daily_Consume_Money", Counter(&S::SetDailyConsumeMoney)},
      {"Internal_Purchase_Gold_Coin_Buy_Count", Counter(&S::SetInternalPurchaseGoldCoinBuyCount)},
      {"Interstitial_Play_Count", Counter(&S::SetInterstitialPlayCount)},
      {"Daily_Interstitial_Play_Count", Counter(&S::SetDailyInterstitialPlayCount)},
  };
  return setters;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> GMGiftPopConditionGetters::GetLabels() {
  std::vector<std::pair<std::string, std::string>> labels;
  // A getter without an attribute or a function gives no row, so the list can be shorter than the
  // getters.
  for (const store::GiftLabelGetter& getter : store::GiftPopConditionLabelGetters::GetMethodInfos())
    if (getter.Attribute && getter.Invoke)
      labels.emplace_back(getter.Attribute->Field, data::LabelText(getter.Invoke(0)));
  return labels;
}

bool GMGiftPopConditionGetters::SetPopCondition(const std::string& key, const std::string& value) {
  const auto setter = Setters().find(key);
  if (setter == Setters().end()) {
    engine::Log::Error("GMGiftPopCondition: no label " + key);
    return false;
  }
  // Reached for known labels only; false here means that the text itself was refused.
  if (setter->second(value)) return true;
  engine::Log::Error("GMGiftPopCondition: " + key + " cannot be \"" + value + "\"");
  return false;
}

}  // namespace console
