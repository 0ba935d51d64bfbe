/*
 * Runs a purchase from the buy button to the billing bridge and brings the answer back to whoever
 * set buyCall. Init starts the bridge; its connect answer triggers the product query, and a
 * successful query opens the way for Buy. Buy remembers one purchase as in flight, and the
 * bridge's later answers are passed on to buyCall. A player's own order is consumed or
 * acknowledged only after buyCall has returned and StoresMgr confirms that the delivery is saved.
 */
#include "store/purchase/iap_manager.h"

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "foundation/text/price.h"
#include "shell/ui/scene_mgr.h"
#include "store/billing/store_utility.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/stores_mgr.h"

namespace store {
namespace {

void Debug(const std::string& message) { engine::Log::Info("IAPManager " + message); }
double RealNow() { return engine::Engine::Current().Time().realtimeSinceStartup; }
data::AnalyticsPort& Analytics() { return engine::Service<data::AnalyticsPort>(); }

}  // namespace

IAPManager& IAPManager::Instance() { return engine::Service<IAPManager>(); }

void IAPManager::Init(std::vector<ProductInfo> infos) {
  // Only the first call counts. The product list must be in place before the bridge starts,
  // because OnStoreConnectResult reads the ids from it.
  if (isInitialized_ || started_) return;
  started_ = true;
  infos_ = std::move(infos);
  StoreUtility::Init(this);
}

const StoreInfo* IAPManager::InFlight() const {
  // The wait lapses by time alone: a purchase started at second 100 is in flight until just before
  // 130, and from 130 on another may start and overwrite it. A late success is still delivered,
  // since delivery goes by the product id and not by this state.
  if (!inFlightStoreId_ || RealNow() - inFlightSince_ >= kAnswerWait) return nullptr;
  return engine::Service<StoreRef>()[*inFlightStoreId_];
}

void IAPManager::EndInFlight() {
  inFlightStoreId_.reset();
  waiting_ = nullptr;
}

// True means only that the request went to the bridge; whether it was paid for arrives later
// through the OnPurchase methods.
bool IAPManager::Buy(const StoreInfo& storeInfo) {
  if (!isInitialized_) {
    Debug(foundation::Format("ID:{0}. Not init.", storeInfo.Id()));
    return false;
  }
  StoreUtility* bridge = StoreUtility::Instance();
  if (!bridge || !bridge->GetProduct(storeInfo.ProductId())) {
    Debug("ID:" + storeInfo.ProductId() + ".Not found or is not available for purchase");
    return false;
  }
  if (InFlight()) {
    Debug("ID:" + storeInfo.ProductId() + ". A purchase awaits its answer.");
    return false;
  }
  isUserBuy_ = true;
  // The in-flight state is complete before the bridge is called, so that an answer arriving during
  // that call already finds its entry and its waiting screen.
  inFlightStoreId_ = storeInfo.Id();
  inFlightSince_ = RealNow();
  waiting_ = shell::SceneMgr::CurrentWaiting();
  // StoresMgr::BuyCallBack looks this record up when the order is delivered and adds the price to
  // TotalConsume only if it is there.
  data::DB::GiftStalls().AddRecordStoreIndex(storeInfo.Id());
  bridge->Purchase(storeInfo.ProductId(), static_cast<ProductType>(storeInfo.stores.ProductType));
  const data::User& user = data::DB::User();
  Analytics()
      .Track("Shoping_Commodity_Buy")
      .Add("Commodity_ID", storeInfo.ProductId())
      .Add("DifficultyStage", user.DifficultyStage())
      .Add("DifficultyLevel", user.DifficultyLevel())
      .IsNew()
      .ResourceVersion()
      .AddGiftStall()
      .Send(false);
  return true;
}

bool IAPManager::BuyBehindWaiting(const StoreInfo& storeInfo) {
  // The screen has to open before Buy, which keeps the current waiting screen as the one to close
  // with the answer.
  shell::SceneMgr::OpenWaiting(static_cast<float>(kAnswerWait), 0);
  if (Buy(storeInfo)) return true;
  shell::SceneMgr::CloseWaiting();
  return false;
}

void IAPManager::RestorePurchases(const std::function<void()>& callback) const {
  Debug(isInitialized_ ? "RestorePurchases FAIL. Not supported on this platform. Current = Desktop"
                       : "RestorePurchases FAIL. Not init.");
  if (callback) callback();
}

void IAPManager::LogCommodityClick(const StoreInfo& storeInfo) {
  const data::User& user = data::DB::User();
  Analytics()
      .Track("Shoping_Commodity_Click")
      .Add("Commodity_ID", storeInfo.ProductId())
      .Add("Commodity_State", "Normal")
      .Add("DifficultyStage", user.DifficultyStage())
      .Add("DifficultyLevel", user.DifficultyLevel())
      .IsNew()
      .ResourceVersion()
      .AddGiftStall()
      .Send(false);
}

// Splits the text at its first digit and scales the number: "$4.99" with a sale of 0.5 gives the
// symbol "$" and the amount 2.495, which is then written in the style of "4.99". A text without
// digits has no symbol and comes back as "0".
std::string IAPManager::MoneyStrSale(const std::string& text, float sale) {
  const std::size_t digit = text.find_first_of("0123456789");
  const std::string symbol = digit == std::string::npos ? "" : text.substr(0, digit);
  const std::string number = digit == std::string::npos ? text : text.substr(digit);
  Debug("MoneyStrSale symbol:" + symbol + " number:" + number);
  if (number.find_first_of("0123456789") == std::string::npos) return symbol + "0";
  return symbol + foundation::FormatAmountLike(foundation::GetPriceWithString(number) * sale, number);
}

void IAPManager::OnStoreConnectResult(bool success) {
  if (!success) {
    Debug("OnStoreConnectResult false");
    return;
  }
  std::vector<std::string> ids;
  for (const ProductInfo& info : infos_) ids.push_back(info.productId);
  if (StoreUtility* bridge = StoreUtility::Instance()) bridge->QueryProducts(ids);
}

void IAPManager::OnProductQueryResult(bool success, const std::vector<Product>* products) {
  if (!success) {
    Debug("OnProductQueryResult false");
    if (initCallback) initCallback(false, {}, "");
    return;
  }
  // Set before initCallback runs, so that a purchase started from within the callback is not
  // turned away. An empty or null product list still counts as initialized.
  isInitialized_ = true;
  productIDs_.clear();
  if (products)
    for (const Product& product : *products) productIDs_.push_back(product.ID);
  if (initCallback) initCallback(true, productIDs_, "");
}

// Neither a cancel nor a failure names a product. The empty product id is what tells
// StoresMgr::BuyCallBack to take the entry from the purchase in flight.
void IAPManager::OnPurchaseCanceled() {
  isUserBuy_ = false;
  if (buyCall) buyCall(false, "", "", "", false);
}

void IAPManager::OnPurchaseFailed(const std::string& message) {
  isUserBuy_ = false;
  if (buyCall) buyCall(false, "", "", message, false);
}

void IAPManager::OnPurchaseSuccess(const Purchase& purchase, bool isPurchase) {
  if (!buyCall) return;
  if (purchase.PurchaseState != 1) {
    buyCall(false, purchase.ProductID, purchase.TransactionID, "", isPurchase);
    return;
  }
  if (!isPurchase) {
    // A restore carries its order id, so that a delivered order is known again.
    buyCall(true, purchase.ProductID, purchase.TransactionID, "", false);
    return;
  }
  // Looked up before the delivery, so that an order that cannot be delivered returns early and is
  // neither consumed nor acknowledged.
  const StoreInfo* info = engine::Service<StoreRef>()[purchase.ProductID];
  StoreUtility* bridge = StoreUtility::Instance();
  if (!info || !bridge) {
    // Not delivered: it stays incomplete for a later catalogue.
    Debug("purchase of " + purchase.ProductID + " is not in the catalogue; left incomplete");
    buyCall(true, purchase.ProductID, purchase.TransactionID, "", true);
    return;
  }
  // The delivery reports the order's revenue once it is on the disk.
  buyCall(true, purchase.ProductID, purchase.TransactionID, "", true);
  // This check has to follow buyCall, which makes the delivery. An order that was delivered and
  // saved earlier is granted nothing by buyCall, yet passes here and is closed with the store.
  if (!StoresMgr::Instance().IsSaved(purchase.TransactionID)) {
    Debug("order " + purchase.TransactionID + " is not saved; it is left with the store for the next start");
    return;
  }
  if (info->stores.ProductType == static_cast<int>(ProductType::NonConsumable))
    bridge->AcknowledgePurchaseAsync(purchase.PurchaseToken);
  else
    bridge->ConsumeInappPurchase(purchase.PurchaseToken);
}

}  // namespace store
