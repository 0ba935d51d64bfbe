// The daily counters and the counters that gift conditions test.
#include "store/gifts/gift_manager.h"

#include "data/records/bag.h"
#include "store/gifts/gift_records.h"
#include "store/gifts/gift_time.h"

namespace store {

using gift_records::Record;

// Clears the daily counters once the local calendar day has changed, or at once when forced.
// Lifetime totals are left alone. A new daily counter needs its own line here, or it will keep
// growing across days.
void GiftManager::ResetDailyPopConditionData(bool isForce) {
  data::GiftStalls& record = Record();
  // A record without a stamp gets the current time, so the day difference below is 0 and, unless
  // forced, the counters stay as they are.
  if (record.LastRefreshPopConditionDataTime().empty()) record.SetLastRefreshPopConditionDataTime(NowText());
  const int64_t last = ReadStoredSeconds(record.LastRefreshPopConditionDataTime(), "lastRefreshPopConditionDataTime");
  // Compares day numbers, not elapsed hours: from 23:59 to 00:01 counts as a new day, while 00:01
  // to 23:59 does not. A clock set back gives a negative difference and resets nothing.
  if (LocalDayNumber(LocalNowSeconds()) - LocalDayNumber(last) <= 0 && !isForce) return;
  record.SetLastRefreshPopConditionDataTime(NowText());
  record.SetDailyUsedHintPropCount(0);
  record.SetDailyUseGoldCoinBuyHintPropCount(0);
  record.SetDailyAdBuyHintPropCount(0);
  record.SetDailyUsedFreezePropCount(0);
  record.SetDailyUseGoldCoinBuyFreezePropCount(0);
  record.SetDailyAdBuyFreezePropCount(0);
  record.SetDailyUseGoldCoinBuyEnergyCount(0);
  record.SetDailyAdBuyEnergyCount(0);
  record.SetDailyConsumeEnergy(0);
  record.SetDailyConsumeMoney(0);
  record.SetDailyReviveCount(0);
  record.SetDailyAdReviveCount(0);
  record.SetDailyGoldCoinReviveCount(0);
  record.SetDailyInterstitialPlayCount(0);
  record.SetDailyPassLevel(0);
}

void GiftManager::OnAddConsumePropCount(data::PropID type, int changeValue) {
  // Only spending counts. A change of -3 adds 3 to the day's counter; gains and zero are ignored.
  if (changeValue >= 0) return;
  const int spent = -changeValue;
  data::GiftStalls& record = Record();
  // Only daily counters are raised here. The lifetime use of hints and freezes that conditions
  // test is read from the bag instead.
  switch (type) {
    case data::PropID::Money:
      return record.SetDailyConsumeMoney(record.DailyConsumeMoney() + spent);
    case data::PropID::Energy:
      return record.SetDailyConsumeEnergy(record.DailyConsumeEnergy() + spent);
    case data::PropID::Hint:
      return record.SetDailyUsedHintPropCount(record.DailyUsedHintPropCount() + spent);
    case data::PropID::Freeze:
      return record.SetDailyUsedFreezePropCount(record.DailyUsedFreezePropCount() + spent);
    default:
      return;
  }
}

// Raises the lifetime and the daily counter together; the daily one is what
// ResetDailyPopConditionData clears. Props other than these three are not counted.
void GiftManager::AddUseGoldCoinBuyPropCount(data::PropID type, int count) {
  data::GiftStalls& r = Record();
  switch (type) {
    case data::PropID::Freeze:
      r.SetUseGoldCoinBuyFreezePropCount(r.UseGoldCoinBuyFreezePropCount() + count);
      return r.SetDailyUseGoldCoinBuyFreezePropCount(r.DailyUseGoldCoinBuyFreezePropCount() + count);
    case data::PropID::Hint:
      r.SetUseGoldCoinBuyHintPropCount(r.UseGoldCoinBuyHintPropCount() + count);
      return r.SetDailyUseGoldCoinBuyHintPropCount(r.DailyUseGoldCoinBuyHintPropCount() + count);
    case data::PropID::Energy:
      r.SetUseGoldCoinBuyEnergyCount(r.UseGoldCoinBuyEnergyCount() + count);
      return r.SetDailyUseGoldCoinBuyEnergyCount(r.DailyUseGoldCoinBuyEnergyCount() + count);
    default:
      return;
  }
}

// The counterpart of AddUseGoldCoinBuyPropCount for props gained through ads, with the same pairs
// of counters.
void GiftManager::AddAdBuyPropCount(data::PropID type, int count) {
  data::GiftStalls& r = Record();
  switch (type) {
    case data::PropID::Freeze:
      r.SetAdBuyFreezePropCount(r.AdBuyFreezePropCount() + count);
      return r.SetDailyAdBuyFreezePropCount(r.DailyAdBuyFreezePropCount() + count);
    case data::PropID::Hint:
      r.SetAdBuyHintPropCount(r.AdBuyHintPropCount() + count);
      return r.SetDailyAdBuyHintPropCount(r.DailyAdBuyHintPropCount() + count);
    case data::PropID::Energy:
      r.SetAdBuyEnergyCount(r.AdBuyEnergyCount() + count);
      return r.SetDailyAdBuyEnergyCount(r.DailyAdBuyEnergyCount() + count);
    default:
      return;
  }
}

void GiftManager::AddReviveCount(ReviveWay way, int count) {
  data::GiftStalls& r = Record();
  // Each revive enters the overall counters, whatever its way. Gold and ad revives are also
  // counted by themselves, so those two can add up to less than the total.
  r.SetReviveCount(r.ReviveCount() + count);
  r.SetDailyReviveCount(r.DailyReviveCount() + count);
  if (way == ReviveWay::GoldCoin) {
    r.SetGoldCoinReviveCount(r.GoldCoinReviveCount() + count);
    r.SetDailyGoldCoinReviveCount(r.DailyGoldCoinReviveCount() + count);
  } else if (way == ReviveWay::Ad) {
    r.SetAdReviveCount(r.AdReviveCount() + count);
    r.SetDailyAdReviveCount(r.DailyAdReviveCount() + count);
  }
}

// Only a daily count is kept here; the lifetime label "Pass_Level" comes from the user record's
// highest passed level.
void GiftManager::AddPassLevel(int count) { Record().SetDailyPassLevel(Record().DailyPassLevel() + count); }

void GiftManager::AddInterstitialPlayCount(int count) {
  data::GiftStalls& r = Record();
  r.SetInterstitialPlayCount(r.InterstitialPlayCount() + count);
  r.SetDailyInterstitialPlayCount(r.DailyInterstitialPlayCount() + count);
}

}  // namespace store
