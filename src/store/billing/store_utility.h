#pragma once
// The one bridge to the billing plug-in "com.keltra.StoreKit.GoogleBilling": calls its static methods and turns
// its answers, text messages to the scene object "StoreUtility", into calls of one listener.
#include <map>
#include <string>
#include <vector>

#include "store/billing/billing_records.h"
#include "store/tables/store_tables.h"

namespace store {

class StoreUtility {
 public:
  static constexpr const char* kClass = "com.keltra.StoreKit.GoogleBilling";
  static constexpr const char* kObject = "StoreUtility";
  static constexpr float kIncompleteQueryDelay = 5;

  // Null before Init.
  static StoreUtility* Instance();
  // Creates the bridge once, sets the listener and starts the plug-in.
  static void Init(IStoreController* controller);

  void QueryProducts(const std::vector<std::string>& ids);
  const Product* GetProduct(const std::string& id) const;
  void Purchase(const std::string& productId, ProductType type);
  void QueryIncompletePurchase();
  void ConsumeInappPurchase(const std::string& purchaseToken);
  void AcknowledgePurchaseAsync(const std::string& purchaseToken);

  bool StoreConnected() const { return storeConnected_; }

 private:
  void Bind();
  void OnQueryIncompleteOrderFinish(const std::string& text);

  IStoreController* controller_ = nullptr;
  std::map<std::string, Product> products_;
  bool storeConnected_ = false;
};

const char* ProductTypeName(ProductType type);

}  // namespace store
