/*
 * Supplies the values that gift conditions test, one small function per label, and a table that
 * finds them by name. GiftManager turns a filter's field into a function name, looks it up here
 * and stores the result among its labels before the filter runs. The values come from three
 * records: the gift record for counters and last purchase, the bag for holdings and lifetime use,
 * and the user record for the highest passed level. Nothing here changes a record.
 */
#include "store/gifts/gift_label_getters.h"

#include <algorithm>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "foundation/time/date_time.h"
#include "store/gifts/gift_time.h"

namespace store {
namespace {

using data::DB;
using data::LabelValue;
using data::PropID;

// Fetched at each call and not kept, so a getter reads the record that is current at that moment.
data::GiftStalls& Stalls() { return DB::GiftStalls(); }
int MaxPassedLevel() { return DB::User().MaxPassedLevel(); }

// All getters share one signature so that the table can hold them; the gift id is left unnamed
// because none of them uses it.
LabelValue GetPassLevel(int) { return MaxPassedLevel(); }
// Counts the passes reported through AddPassLevel since the last daily reset, so it is not derived
// from the highest level above.
LabelValue GetDailyPassLevel(int) { return Stalls().DailyPassLevel(); }
LabelValue GetLevelsSinceLastBuy(int) {
  const int last = Stalls().LastBoughtLevel();
  // A negative stored level means no purchase yet and gives 0, the same as a purchase at the
  // current level. With 25 passed and the last purchase at 20 the result is 5. The lower bound
  // keeps a stored level above the current one from giving a negative count.
  return last < 0 ? 0 : std::max(0, MaxPassedLevel() - last);
}
LabelValue GetInternalPurchaseCount(int) { return Stalls().InternalPurchaseTotalCount(); }
LabelValue GetDaysSinceLastBuy(int) {
  const std::string& stored = Stalls().LastBoughtTime();
  // Without a stored purchase the answer is 0, so this label alone cannot tell a player who never
  // bought from one who bought today.
  if (stored.empty()) return 0;
  const foundation::DateTime now = foundation::DateTime::Now();
  const foundation::DateTime last = ReadStoredTime(stored, "lastBoughtTime");
  // A purchase time later than now, as after the clock was set back, counts as 0 days.
  return std::max(0, (now - last).Days());
}
// Lifetime use is kept by the bag, while the daily use below is counted in the gift record by
// OnAddConsumePropCount. The daily reset touches only the latter.
LabelValue GetUsedHintPropCount(int) { return DB::Bag().GetUseNumTotal(PropID::Hint); }
LabelValue GetUseGoldCoinBuyHintPropCount(int) { return Stalls().UseGoldCoinBuyHintPropCount(); }
LabelValue GetAdBuyHintPropCount(int) { return Stalls().AdBuyHintPropCount(); }
LabelValue GetBuyHintPropDirectPurchaseCount(int) { return Stalls().BuyHintPropDirectPurchaseCount(); }
LabelValue GetDailyUsedHintPropCount(int) { return Stalls().DailyUsedHintPropCount(); }
LabelValue GetDailyUseGoldCoinBuyHintPropCount(int) { return Stalls().DailyUseGoldCoinBuyHintPropCount(); }
LabelValue GetDailyAdBuyHintPropCount(int) { return Stalls().DailyAdBuyHintPropCount(); }
// The amount held now, not a counter: it rises and falls with the bag.
LabelValue GetHintPropRemainingCount(int) { return DB::Bag().GetProp(PropID::Hint); }
LabelValue GetUsedFreezePropCount(int) { return DB::Bag().GetUseNumTotal(PropID::Freeze); }
LabelValue GetFreezePropRemainingCount(int) { return DB::Bag().GetProp(PropID::Freeze); }
LabelValue GetBuyFreezePropDirectPurchaseCount(int) { return Stalls().BuyFreezePropDirectPurchaseCount(); }
LabelValue GetUseGoldCoinBuyFreezePropCount(int) { return Stalls().UseGoldCoinBuyFreezePropCount(); }
LabelValue GetAdBuyFreezePropCount(int) { return Stalls().AdBuyFreezePropCount(); }
LabelValue GetDailyUsedFreezePropCount(int) { return Stalls().DailyUsedFreezePropCount(); }
LabelValue GetDailyUseGoldCoinBuyFreezePropCount(int) { return Stalls().DailyUseGoldCoinBuyFreezePropCount(); }
LabelValue GetDailyAdBuyFreezePropCount(int) { return Stalls().DailyAdBuyFreezePropCount(); }
// Includes revives of each way, so it can exceed the sum of the ad and gold counts below.
LabelValue GetReviveCount(int) { return Stalls().ReviveCount(); }
LabelValue GetAdReviveCount(int) { return Stalls().AdReviveCount(); }
LabelValue GetGoldCoinReviveCount(int) { return Stalls().GoldCoinReviveCount(); }
LabelValue GetDailyReviveCount(int) { return Stalls().DailyReviveCount(); }
LabelValue GetDailyGoldCoinReviveCount(int) { return Stalls().DailyGoldCoinReviveCount(); }
LabelValue GetDailyAdReviveCount(int) { return Stalls().DailyAdReviveCount(); }
LabelValue GetEnergyRemainingCount(int) { return DB::Bag().GetProp(PropID::Energy); }
LabelValue GetDailyConsumeEnergy(int) { return Stalls().DailyConsumeEnergy(); }
LabelValue GetUseGoldCoinBuyEnergyCount(int) { return Stalls().UseGoldCoinBuyEnergyCount(); }
LabelValue GetAdBuyEnergyCount(int) { return Stalls().AdBuyEnergyCount(); }
LabelValue GetDailyUseGoldCoinBuyEnergyCount(int) { return Stalls().DailyUseGoldCoinBuyEnergyCount(); }
LabelValue GetDailyAdBuyEnergyCount(int) { return Stalls().DailyAdBuyEnergyCount(); }
// Sums the amounts spent today; gains on the same day do not lower it.
LabelValue GetDailyConsumeMoney(int) { return Stalls().DailyConsumeMoney(); }
LabelValue GetMoneyRemainingCount(int) { return DB::Bag().GetProp(PropID::Money); }
LabelValue GetInternalPurchaseGoldCoinBuyCount(int) { return Stalls().InternalPurchaseGoldCoinBuyCount(); }
LabelValue GetInterstitialPlayCount(int) { return Stalls().InterstitialPlayCount(); }
LabelValue GetDailyInterstitialPlayCount(int) { return Stalls().DailyInterstitialPlayCount(); }

// The function's own name, as text, becomes the lookup key. It must equal "Get" plus the field
// without underscores, as in GetUsedHintPropCount for "Used_Hint_Prop_Count". Rename a function or
// its field alone and GiftManager no longer finds the getter.
#define GIFT_LABEL(name, field) GiftLabelGetter{#name, GiftPopConditionLabelGetterAttribute(field), &name}

}  // namespace

const std::vector<GiftLabelGetter>& GiftPopConditionLabelGetters::GetMethodInfos() {
  // Built once, at the first call, and never changed. GetMethodInfo hands out pointers into this
  // vector and GiftManager caches them, so it must not become a temporary or grow later. A new
  // getter takes effect only with an entry here.
  static const std::vector<GiftLabelGetter> kGetters{
      GIFT_LABEL(GetPassLevel, "Pass_Level"),
      GIFT_LABEL(GetDailyPassLevel, "Daily_Pass_Level"),
      GIFT_LABEL(GetLevelsSinceLastBuy, "Levels_Since_Last_Buy"),
      GIFT_LABEL(GetInternalPurchaseCount, "Internal_Purchase_Count"),
      GIFT_LABEL(GetDaysSinceLastBuy, "Days_Since_Last_Buy"),
      GIFT_LABEL(GetUsedHintPropCount, "Used_Hint_Prop_Count"),
      GIFT_LABEL(GetUseGoldCoinBuyHintPropCount, "Use_Gold_Coin_Buy_Hint_Prop_Count"),
      GIFT_LABEL(GetAdBuyHintPropCount, "Ad_Buy_Hint_Prop_Count"),
      GIFT_LABEL(GetBuyHintPropDirectPurchaseCount, "Buy_Hint_Prop_Direct_Purchase_Count"),
      GIFT_LABEL(GetDailyUsedHintPropCount, "Daily_Used_Hint_Prop_Count"),
      GIFT_LABEL(GetDailyUseGoldCoinBuyHintPropCount, "Daily_Use_Gold_Coin_Buy_Hint_Prop_Count"),
      GIFT_LABEL(GetDailyAdBuyHintPropCount, "Daily_Ad_Buy_Hint_Prop_Count"),
      GIFT_LABEL(GetHintPropRemainingCount, "Hint_Prop_Remaining_Count"),
      GIFT_LABEL(GetUsedFreezePropCount, "Used_Freeze_Prop_Count"),
      GIFT_LABEL(GetFreezePropRemainingCount, "Freeze_Prop_Remaining_Count"),
      GIFT_LABEL(GetBuyFreezePropDirectPurchaseCount, "Buy_Freeze_Prop_Direct_Purchase_Count"),
      GIFT_LABEL(GetUseGoldCoinBuyFreezePropCount, "Use_Gold_Coin_Buy_Freeze_Prop_Count"),
      GIFT_LABEL(GetAdBuyFreezePropCount, "Ad_Buy_Freeze_Prop_Count"),
      GIFT_LABEL(GetDailyUsedFreezePropCount, "Daily_Used_Freeze_Prop_Count"),
      GIFT_LABEL(GetDailyUseGoldCoinBuyFreezePropCount, "Daily_Use_Gold_Coin_Buy_Freeze_Prop_Count"),
      GIFT_LABEL(GetDailyAdBuyFreezePropCount, "Daily_Ad_Buy_Freeze_Prop_Count"),
      GIFT_LABEL(GetReviveCount, "Revive_Count"),
      GIFT_LABEL(GetAdReviveCount, "Ad_Revive_Count"),
      GIFT_LABEL(GetGoldCoinReviveCount, "Gold_Coin_Revive_Count"),
      GIFT_LABEL(GetDailyReviveCount, "Daily_Revive_Count"),
      GIFT_LABEL(GetDailyGoldCoinReviveCount, "Daily_Gold_Coin_Revive_Count"),
      GIFT_LABEL(GetDailyAdReviveCount, "Daily_Ad_Revive_Count"),
      GIFT_LABEL(GetEnergyRemainingCount, "Energy_Remaining_Count"),
      GIFT_LABEL(GetDailyConsumeEnergy, "Daily_Consume_Energy"),
      GIFT_LABEL(GetUseGoldCoinBuyEnergyCount, "Use_Gold_Coin_Buy_Energy_Count"),
      GIFT_LABEL(GetAdBuyEnergyCount, "Ad_Buy_Energy_Count"),
      GIFT_LABEL(GetDailyUseGoldCoinBuyEnergyCount, "Daily_Use_Gold_Coin_Buy_Energy_Count"),
      GIFT_LABEL(GetDailyAdBuyEnergyCount, "Daily_Ad_Buy_Energy_Count"),
      GIFT_LABEL(GetDailyConsumeMoney, "Daily_Consume_Money"),
      GIFT_LABEL(GetMoneyRemainingCount, "Money_Remaining_Count"),
      GIFT_LABEL(GetInternalPurchaseGoldCoinBuyCount, "Internal_Purchase_Gold_Coin_Buy_Count"),
      GIFT_LABEL(GetInterstitialPlayCount, "Interstitial_Play_Count"),
      GIFT_LABEL(GetDailyInterstitialPlayCount, "Daily_Interstitial_Play_Count"),
  };
  return kGetters;
}

const GiftLabelGetter* GiftPopConditionLabelGetters::GetMethodInfo(std::string_view methodName) {
  const std::vector<GiftLabelGetter>& getters = GetMethodInfos();
  // Compares the whole name, with case, against each entry in turn. The caller gets null for an
  // unknown name and has to check for it.
  const auto it = std::ranges::find(getters, methodName, &GiftLabelGetter::Name);
  return it == getters.end() ? nullptr : &*it;
}

}  // namespace store
