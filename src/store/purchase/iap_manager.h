#pragma once
// The purchase state and the only entry for buying; the listener of the billing bridge.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "shell/ui/waiting_dialog.h"
#include "store/billing/billing_records.h"
#include "store/catalogue/store_info.h"

namespace store {

struct ProductInfo {
  std::string productId;
  ProductType type = ProductType::Consumable;
};

class IAPManager final : public IStoreController {
 public:
  using InitCallback =
      std::function<void(bool success, const std::vector<std::string>& productIds, const std::string&)>;
  using BuyCall = std::function<void(bool success, const std::string& productID, const std::string& transactionID,
                                     const std::string& err, bool isUserBuy)>;
  // How long a purchase awaits its answer before another may start.
  static constexpr double kAnswerWait = 30;

  static IAPManager& Instance();

  InitCallback initCallback;
  BuyCall buyCall;

  void Init(std::vector<ProductInfo> infos);
  bool Buy(const StoreInfo& storeInfo);
  // Buy behind the waiting screen, which closes again when the purchase does not start.
  bool BuyBehindWaiting(const StoreInfo& storeInfo);
  bool IsInitialized() const { return isInitialized_; }
  void RestorePurchases(const std::function<void()>& callback) const;
  static std::string MoneyStrSale(const std::string& text, float sale);
  // Analytics "Shoping_Commodity_Click": a buy button of the entry was pressed.
  static void LogCommodityClick(const StoreInfo& storeInfo);

  // The purchase awaiting its answer, if any: its entry, and the waiting screen that showed when it started.
  const StoreInfo* InFlight() const;
  shell::WaitingDialog* InFlightWaiting() const { return waiting_.Get(); }
  void EndInFlight();

  void OnStoreConnectResult(bool success) override;
  void OnProductQueryResult(bool success, const std::vector<Product>* products) override;
  void OnPurchaseSuccess(const Purchase& result, bool isPurchase) override;
  void OnPurchaseCanceled() override;
  void OnPurchaseFailed(const std::string& message) override;

 private:
  bool started_ = false;
  bool isInitialized_ = false;
  std::vector<ProductInfo> infos_;
  std::vector<std::string> productIDs_;
  bool isUserBuy_ = false;
  std::optional<int> inFlightStoreId_;
  double inFlightSince_ = 0;
  engine::Handle<shell::WaitingDialog> waiting_;
};

}  // namespace store
