/*
 * Declares one flat record of counters, time texts, maps by id and lists, and a class that adds
 * logic for just one of them, the list of store indexes. AddRecordStoreIndex asks
 * IsRecordStoreIndex before it adds, so code that appends to that list directly bypasses the
 * duplicate check. Raising, resetting and comparing the counters is left to the code that uses the
 * accessors.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_GIFT_STALLS_FIELDS(F)                                                                         \
  F(VALUE, int, currentStall, CurrentStall, 0, Save, Local)                                                \
  F(VALUE, std::string, stallRefreshTime, StallRefreshTime, "", Save, Local)                               \
  F(VALUE, int, currentStallBoughtCount, CurrentStallBoughtCount, 0, Save, Local)                          \
  F(MAP, CountById, giftsBoughtCount, GiftsBoughtCount, {}, Save, Local)                                   \
  F(MAP, TimeById, giftsLastPopTime, GiftsLastPopTime, {}, Save, Local)                                    \
  F(MAP, CountById, giftsAutoPopCount, GiftsAutoPopCount, {}, Save, Local)                                 \
  F(MAP, CountById, giftsLastPopLevel, GiftsLastPopLevel, {}, Save, Local)                                 \
  F(MAP, TimeById, giftsShowInMainScene, GiftsShowInMainScene, {}, Save, Local)                            \
  F(VALUE, int, internalPurchaseTotalCount, InternalPurchaseTotalCount, 0, Save, Local)                    \
  F(VALUE, int, useGoldCoinBuyHintPropCount, UseGoldCoinBuyHintPropCount, 0, Save, Local)                  \
  F(VALUE, int, buyHintPropDirectPurchaseCount, BuyHintPropDirectPurchaseCount, 0, Save, Local)            \
  F(VALUE, int, useGoldCoinBuyFreezePropCount, UseGoldCoinBuyFreezePropCount, 0, Save, Local)              \
  F(VALUE, int, buyFreezePropDirectPurchaseCount, BuyFreezePropDirectPurchaseCount, 0, Save, Local)        \
  F(VALUE, int, useGoldCoinBuyEnergyCount, UseGoldCoinBuyEnergyCount, 0, Save, Local)                      \
  F(VALUE, int, reviveCount, ReviveCount, 0, Save, Local)                                                  \
  F(VALUE, int, adReviveCount, AdReviveCount, 0, Save, Local)                                              \
  F(VALUE, int, goldCoinReviveCount, GoldCoinReviveCount, 0, Save, Local)                                  \
  F(VALUE, int, internalPurchaseGoldCoinBuyCount, InternalPurchaseGoldCoinBuyCount, 0, Save, Local)        \
  F(VALUE, int, dailyPassLevel, DailyPassLevel, 0, Save, Local)                                            \
  F(VALUE, std::string, lastBoughtTime, LastBoughtTime, "", Save, Local)                                   \
  F(VALUE, int, lastBoughtLevel, LastBoughtLevel, -1, Save, Local)                                         \
  F(VALUE, int, interstitialPlayCount, InterstitialPlayCount, 0, Save, Local)                              \
  F(VALUE, std::string, lastRefreshPopConditionDataTime, LastRefreshPopConditionDataTime, "", Save, Local) \
  F(VALUE, int, dailyUsedHintPropCount, DailyUsedHintPropCount, 0, Save, Local)                            \
  F(VALUE, int, dailyUseGoldCoinBuyHintPropCount, DailyUseGoldCoinBuyHintPropCount, 0, Save, Local)        \
  F(VALUE, int, dailyAdBuyHintPropCount, DailyAdBuyHintPropCount, 0, Save, Local)                          \
  F(VALUE, int, adBuyHintPropCount, AdBuyHintPropCount, 0, Save, Local)                                    \
  F(VALUE, int, dailyUsedFreezePropCount, DailyUsedFreezePropCount, 0, Save, Local)                        \
  F(VALUE, int, dailyUseGoldCoinBuyFreezePropCount, DailyUseGoldCoinBuyFreezePropCount, 0, Save, Local)    \
  F(VALUE, int, dailyAdBuyFreezePropCount, DailyAdBuyFreezePropCount, 0, Save, Local)                      \
  F(VALUE, int, adBuyFreezePropCount, AdBuyFreezePropCount, 0, Save, Local)                                \
  F(VALUE, int, dailyUseGoldCoinBuyEnergyCount, DailyUseGoldCoinBuyEnergyCount, 0, Save, Local)            \
  F(VALUE, int, dailyConsumeEnergy, DailyConsumeEnergy, 0, Save, Local)                                    \
  F(VALUE, int, dailyAdBuyEnergyCount, DailyAdBuyEnergyCount, 0, Save, Local)                              \
  F(VALUE, int, adBuyEnergyCount, AdBuyEnergyCount, 0, Save, Local)                                        \
  F(VALUE, int, dailyConsumeMoney, DailyConsumeMoney, 0, Save, Local)                                      \
  F(VALUE, int, dailyReviveCount, DailyReviveCount, 0, Save, Local)                                        \
  F(VALUE, int, dailyAdReviveCount, DailyAdReviveCount, 0, Save, Local)                                    \
  F(VALUE, int, dailyGoldCoinReviveCount, DailyGoldCoinReviveCount, 0, Save, Local)                        \
  F(VALUE, int, dailyInterstitialPlayCount, DailyInterstitialPlayCount, 0, Save, Local)                    \
  F(LIST, int, recordStoreIndexData, RecordStoreIndexData, {}, Save, Remote)                               \
  F(LIST, std::string, deliveredTransactionIds, DeliveredTransactionIds, {}, Save, Local)                  \
  F(LIST, std::string, unreportedOrders, UnreportedOrders, {}, Save, Local)

// The list macro is passed by name, without parentheses, so it is not expanded until the accessor
// macro applies it to a row macro of its own. Of the rows, recordStoreIndexData alone is marked
// Remote, and lastBoughtLevel is the one int that starts at -1 rather than 0, which keeps "nothing
// bought yet" apart from a purchase at level 0.
DATA_DECLARE_ACCESSOR(IGiftStalls, DATA_GIFT_STALLS_FIELDS);

// The price tier and the counters behind the pop-up gift offers; maps are keyed by gift id.
class GiftStalls final : public IGiftStalls {
 public:
  // The store items whose purchase the player started.
  void AddRecordStoreIndex(int storeIndex);
  // Tells whether the index was recorded through a scan of the whole list, so the cost grows with
  // its length. An empty list gives false. It says that a purchase was started, not that it was
  // completed.
  bool IsRecordStoreIndex(int storeIndex) const;
};

}  // namespace data
