#pragma once
// The gift offers that play counts towards and may pop up. By default none is ever due.
#include <functional>

#include "data/prop_id.h"

namespace play {

enum class GiftTriggerPosition {
  None = 0,
  CloseGetPropDialog = 1,
  UsingPropAfterInGameScene = 2,
  ReturnMainScene = 3,
  JustEnteredLevel = 4,
  ReviveGoldCoinsNotEnough = 5,
};

enum class ReviveWay { None = 0, Ad = 1, GoldCoin = 2 };

class GiftPort {
 public:
  virtual ~GiftPort() = default;

  // Whether an offer opened. The callback gets whether it was bought: when it closes, or at once when none is due.
  virtual bool TryAutoPopGift(GiftTriggerPosition /*position*/, std::function<void(bool bought)> callback) {
    if (callback) callback(false);
    return false;
  }
  // From this level on the use of a prop's last unit leads to an offer.
  virtual int LvBuyProp() { return 0; }
  virtual void RefreshData() {}

  // The offer that removes ads is made in levels above this one.
  virtual int UnlockNoAdsLv() { return 0; }
  virtual bool HasNoAdsOffer() { return false; }
  virtual void OpenNoAdsOffer() {}

  virtual void AddPassLevel(int /*count*/) {}
  virtual void AddReviveCount(ReviveWay /*way*/, int /*count*/) {}
  // Props bought in the purchase dialog, for the offers' conditions.
  virtual void AddUseGoldCoinBuyPropCount(data::PropID /*prop*/, int /*count*/) {}
  virtual void AddAdBuyPropCount(data::PropID /*prop*/, int /*count*/) {}
};

}  // namespace play
