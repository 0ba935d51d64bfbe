/*
 * Passes store requests to the billing plug-in as static calls and hands its answers to one
 * listener. Init makes the bridge in an engine service, binds a handler per message name to a
 * scene object and then starts the plug-in. Requests return nothing: results arrive later as
 * messages, and a record text that cannot be parsed is logged and dropped. A successful connection
 * also schedules a query for incomplete purchases, which reach the listener through the same call
 * as new ones.
 */
#include "store/billing/store_utility.h"

#include <set>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"
#include "foundation/time/time_manager.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/stores_mgr.h"

namespace store {
namespace {

using engine::native::NativeBridge;

// Holds the bridge; the pointer stays empty until Init, which is how Instance can answer null.
struct Slot {
  std::unique_ptr<StoreUtility> instance;
};

void CallStatic(const std::string& method, engine::native::Args args = {}) {
  NativeBridge::Instance().CallStatic(StoreUtility::kClass, method, args);
}

}  // namespace

const char* ProductTypeName(ProductType type) {
  switch (type) {
    case ProductType::NonConsumable:
      return "NonConsumable";
    case ProductType::Subscription:
      return "Subscription";
    // Covers Consumable and also a number cast to the enum that matches no named value.
    default:
      return "Consumable";
  }
}

StoreUtility* StoreUtility::Instance() { return engine::Service<Slot>().instance.get(); }

// A repeated call keeps the bridge and its product cache, replaces the listener and sends "init"
// again.
void StoreUtility::Init(IStoreController* controller) {
  Slot& slot = engine::Service<Slot>();
  if (!slot.instance) slot.instance = std::make_unique<StoreUtility>();
  slot.instance->controller_ = controller;
  // The handlers must be in place before "init" is sent, so that an early answer finds them.
  slot.instance->Bind();
  CallStatic("init");
}

void StoreUtility::Bind() {
  engine::Engine& engine = engine::Engine::Current();
  // An existing object counts as bound, so a second Init adds no second set of handlers. They read
  // controller_ when a message arrives, so a new listener takes effect without binding again.
  if (engine.Find(kObject)) return;
  engine::SceneObject* object = engine.CreateObject(kObject);
  engine.MakePersistent(object);
  auto* receiver = object->AddComponent<engine::native::NativeReceiver>();
  receiver->On("OnGooglePlayConnectSuccess", [this](const std::string&) {
    storeConnected_ = true;
    if (controller_) controller_->OnStoreConnectResult(true);
    // The alert looks the bridge up again when it fires and does not hold `this`, so it does
    // nothing if there is no bridge by then.
    foundation::TimeManager::Instance().SetupAlert(kIncompleteQueryDelay, [] {
      if (StoreUtility* bridge = Instance()) bridge->QueryIncompletePurchase();
    });
  });
  receiver->On("OnGooglePlayConnectFailed", [this](const std::string&) {
    storeConnected_ = false;
    if (controller_) controller_->OnStoreConnectResult(false);
  });
  receiver->On("OnQueryProductSuccess", [this](const std::string& text) {
    std::string error;
    const auto products = ParseProducts(text, error);
    if (!products) {
      engine::Log::Error("StoreKit - OnQueryProductSuccess: " + error + "; answer dropped");
      return;
    }
    // An empty list leaves the earlier products in place, though the listener still gets it as a
    // success. A filled list replaces the whole cache, and of two products with the same ID the
    // later one stays.
    if (!products->empty()) {
      products_.clear();
      for (const Product& product : *products) products_[product.ID] = product;
    }
    // The pointer refers to a local list, so the listener may use it only during this call.
    if (controller_) controller_->OnProductQueryResult(true, &*products);
  });
  receiver->On("OnQueryProductFailed", [this](const std::string&) {
    if (controller_) controller_->OnProductQueryResult(false, nullptr);
  });
  receiver->On("OnPurchaseSuccess", [this](const std::string& text) {
    std::string error;
    const auto purchase = ParsePurchase(text, error);
    if (!purchase) {
      engine::Log::Error("StoreKit - OnPurchaseSuccess: " + error + "; answer dropped");
      return;
    }
    if (controller_) controller_->OnPurchaseSuccess(*purchase, true);
  });
  receiver->On("OnPurchaseFailed", [this](const std::string& text) {
    if (controller_) controller_->OnPurchaseFailed(text);
  });
  receiver->On("OnPurchaseCanceled", [this](const std::string&) {
    if (controller_) controller_->OnPurchaseCanceled();
  });
  for (const char* ignored : {"OnConsumeSuccess", "OnConsumeFailed", "OnQuerySubscribeFinish"})
    receiver->On(ignored, [](const std::string&) {});
  receiver->On("OnQueryIncompleteOrderFinish", [this](const std::string& text) { OnQueryIncompleteOrderFinish(text); });
}

void StoreUtility::QueryProducts(const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  std::set<std::string> seen;
  engine::native::Args args;
  // Empty and repeated ids are left out and the rest keep their order: "a", "", "b", "a" sends
  // "a", "b".
  for (const std::string& id : ids)
    if (!id.empty() && seen.insert(id).second) args.emplace_back(id);
  CallStatic("queryInAppProducts", std::move(args));
}

// The pointer leads into the cache and is valid only until the next filled product answer clears
// it.
const Product* StoreUtility::GetProduct(const std::string& id) const {
  const auto it = products_.find(id);
  return it == products_.end() ? nullptr : &it->second;
}

void StoreUtility::Purchase(const std::string& productId, ProductType type) {
  CallStatic("purchase", {productId, std::string(ProductTypeName(type))});
}

void StoreUtility::QueryIncompletePurchase() { CallStatic("queryIncompleteOrder"); }
void StoreUtility::ConsumeInappPurchase(const std::string& token) { CallStatic("consumePurchaseAsync", {token}); }
void StoreUtility::AcknowledgePurchaseAsync(const std::string& token) {
  CallStatic("acknowledgePurchaseAsync", {token});
}

void StoreUtility::OnQueryIncompleteOrderFinish(const std::string& text) {
  // Empty text ends quietly here; if parsed, it would be logged as an error for not being a JSON
  // array.
  if (text.empty()) return;
  std::string error;
  const auto purchases = ParsePurchases(text, error);
  if (!purchases) {
    engine::Log::Error("StoreKit - OnQueryIncompleteOrderFinish: " + error + "; answer dropped");
    return;
  }
  for (const store::Purchase& purchase : *purchases) {
    engine::Log::Info("StoreKit - purchase restore " + purchase.ProductID + " - " +
                      std::to_string(purchase.PurchaseState));
    if (!controller_) continue;
    // An acknowledged purchase goes on only if its catalogue entry is non-consumable and the
    // player is not yet ad-free, and then with isPurchase false. AdFree is asked again for each
    // purchase, so a change made by the listener counts for the next one.
    if (purchase.IsAcknowledged == "true") {
      const StoreInfo* info = StoresMgr::Instance().Catalogue()[purchase.ProductID];
      if (info && info->stores.ProductType == static_cast<int>(ProductType::NonConsumable) &&
          !StoresMgr::Instance().AdFree())
        controller_->OnPurchaseSuccess(purchase, false);
    } else {
      // An unacknowledged purchase is treated like a fresh one, with isPurchase true as in the
      // OnPurchaseSuccess message.
      controller_->OnPurchaseSuccess(purchase, true);
    }
  }
}

}  // namespace store
