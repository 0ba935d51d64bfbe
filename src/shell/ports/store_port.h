#pragma once
// The store, as the shell, the play scene and the screens use it. By default there is none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/prop_id.h"
#include "engine/scene_object.h"
#include "foundation/events/event.h"
#include "shell/ui/common_dialogs.h"

namespace shell {

class StorePort {
 public:
  virtual ~StorePort() = default;

  // A store that fails to start may never call back.
  virtual void Init(std::function<void(bool success)> callback) { callback(true); }
  virtual void QueryIncompletePurchase() {}
  // The store has returned its products and can sell.
  virtual bool IsInitialized() const { return false; }

  // Opens it on its "NoGold" entry; its closing undoes the pause and the hiding of the banner. By default a tip says
  // that gold is lacking.
  virtual void PopStoreDialog(bool /*isPause*/, bool /*isHideBanner*/) { ShowMsgTip("Language53"); }
  // The store id of the catalogue item with that product id; none when the catalogue has no such item.
  virtual std::optional<int> FindStoreId(const std::string& /*productId*/) const { return std::nullopt; }

  // A direct purchase: its store id and the count of the first pair of its items.
  struct DirectPurchaseOffer {
    int storeId = 0;
    int count = 0;
  };
  // In table order; by default nothing is sold for cash.
  virtual std::vector<DirectPurchaseOffer> GetDirectPurchasesByType(int /*purchaseType*/) const { return {}; }
  virtual std::vector<DirectPurchaseOffer> GetDirectPurchasesByPropID(data::PropID /*prop*/) const { return {}; }
  // IAPManager.Buy: starts a purchase of the catalogue entry; false when it cannot start (no store, or an entry the
  // store did not return). By default it is refused.
  virtual bool Buy(int /*storeId*/) { return false; }
  // The price text of the entry, empty when the catalogue has none.
  virtual std::string GetPrice(int /*storeId*/) const { return {}; }
  // Puts the store's cash-pack button (CostItem) for that store id, showing `prop`'s count, into an empty slot;
  // `close` closes the dialog that holds it after a delivered purchase. False when the store has no such pack.
  virtual bool FillCostItem(engine::SceneObject& /*slot*/, data::PropID /*prop*/, int /*storeId*/,
                            std::function<void()> /*close*/) {
    return false;
  }
  // Puts the store's gold-pack banner (GoldProductBanner) into an empty slot; it hides itself while the price tier
  // has no gold-banner pack. False when there is no store.
  virtual bool FillGoldProductBanner(engine::SceneObject& /*slot*/) { return false; }
  // StoresMgr.OnDealPurchase: `handler` runs for every delivered purchase, user buys and re-applied orders alike,
  // inside the delivery's transaction, in the order of subscription. By default nothing is ever delivered.
  using DealPurchase = std::function<void(int storeId, bool isUserBuy, const std::string& dillId)>;
  virtual void OnDealPurchase(DealPurchase /*handler*/) {}
};

// Raised once the store's products and prices are in the catalogue.
struct IAPInitFinishedEvent : foundation::EventBase<> {};

}  // namespace shell
