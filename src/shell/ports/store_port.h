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
  // Puts the store's cash-pack button for that store id into an empty slot; `close` closes the dialog that holds
  // it after a purchase. False when the store has no such pack.
  virtual bool FillCostItem(engine::SceneObject& /*slot*/, data::PropID /*prop*/, int /*storeId*/,
                            std::function<void()> /*close*/) {
    return false;
  }
  // Starts a purchase; false when it is refused (no store, no such product).
  virtual bool Buy(int /*storeId*/) { return false; }
};

// Sent with the store id once a purchase has been delivered.
inline constexpr const char* kBuySuccessCallBack = "BuySuccessCallBack";

// Raised once the store has started, successfully or not.
struct IAPInitFinishedEvent : foundation::EventBase<> {};

}  // namespace shell
