#pragma once
// The billing plug-in's records, as JSON objects whose keys are the field names.
#include <optional>
#include <string>
#include <vector>

namespace store {

struct Product {
  std::string ID;
  std::string Type;
  std::string Description;
  std::string Title;
  std::string Price;
  std::string OriginPrice;
  std::string PriceCurrencyCode;
  double PriceAmount = 0;
  std::string OriginalJson;
};

struct Purchase {
  std::string ProductID;
  std::string TransactionID;
  std::string PurchaseToken;
  int PurchaseState = 0;
  std::string ObfuscatedAccountId;
  std::string IsAcknowledged;
};

// None, with the reason in `error`, for a text that is not the record or list, or misses a field that delivery
// needs (product id; a purchase's transaction id and token).
std::optional<std::vector<Product>> ParseProducts(const std::string& text, std::string& error);
std::optional<Purchase> ParsePurchase(const std::string& text, std::string& error);
std::optional<std::vector<Purchase>> ParsePurchases(const std::string& text, std::string& error);

std::string ToJson(const Product& product);
std::string ToJson(const Purchase& purchase);

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  virtual void OnStoreConnectResult(bool success) = 0;
  virtual void OnProductQueryResult(bool success, const std::vector<Product>* products) = 0;
  virtual void OnPurchaseSuccess(const Purchase& result, bool isPurchase) = 0;
  virtual void OnPurchaseCanceled() = 0;
  virtual void OnPurchaseFailed(const std::string& message) = 0;
};

}  // namespace store
