#pragma once
// Starts the store, writes the store's prices into the catalogue and delivers completed purchases: bookkeeping,
// difficulty relief, analytics, messages and the subscribers of OnDealPurchase. A delivered order's transaction id
// is kept with the player's record, so that the same order never grants twice, and its revenue is reported once,
// after the delivery is on the disk.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/catalogue/store_info.h"
#include "store/purchase/purchase_report.h"

namespace store {

class StoreRef;

class StoresMgr {
 public:
  using DealPurchase = std::function<void(const StoreInfo& storeInfo, bool isUserBuy, const std::string& dillId)>;

  static StoresMgr& Instance();
  static StoreRef& Catalogue();

  void Init(std::function<void(bool)> callback);
  void InitCallBack(bool isSuc, const std::vector<std::string>& productIDs, const std::string& error);
  void BuyCallBack(bool isSuc, const std::string& productID, const std::string& transactionID, const std::string& err,
                   bool isUserBuy);
  // Grants a purchased item list and shows it.
  void RewardItems(const StoreInfo& storeInfo, const std::string& dillId, std::function<void()> rewardAction);
  void PopStoreDialog(bool isPause, bool isHideBanner);
  void OpenLoginBox() {}

  // Subscribers run in the order in which they subscribed.
  void AddDealPurchase(DealPurchase handler) { onDealPurchase_.push_back(std::move(handler)); }

  bool AdFree() const;
  void SetAdFree(bool value);
  bool PayingUsers() const;
  void SetPayingUsers(bool value);

  static bool IsDelivered(const std::string& transactionID);
  // Delivered, and the delivery is on the disk: the order may be consumed.
  bool IsSaved(const std::string& transactionID) const;

 private:
  // Runs the subscribers; for the player's own buy, the bookkeeping, and what its report says.
  std::optional<PurchaseReport> Deal(const StoreInfo& storeInfo, const std::string& dillID, bool isUserBuy);
  void Relieve(const StoreInfo& storeInfo);
  void CloseWaiting();

  std::function<void(bool)> initCallback_;
  std::vector<DealPurchase> onDealPurchase_;
  std::vector<std::pair<std::string, std::string>> knownPrices_;
  // Delivered in this run while the store could not save the delivery.
  std::set<std::string> unsaved_;
};

// The (prop, count) pairs of an item text "id:count|id:count"; a pair that does not parse is logged with the entry.
std::vector<std::pair<int, int>> ParseItems(const std::string& text, int storeId);

}  // namespace store
