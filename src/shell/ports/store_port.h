#pragma once
// The store, as the shell, the play scene and the screens use it. By default there is none.
#include <functional>
#include <optional>
#include <string>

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
};

// Raised once the store's products and prices are in the catalogue.
struct IAPInitFinishedEvent : foundation::EventBase<> {};

}  // namespace shell
