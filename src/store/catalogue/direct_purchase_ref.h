#pragma once
// The direct purchases by id, by purchase type and by trigger type and price tier.
#include <map>
#include <vector>

#include "store/tables/store_tables.h"

namespace store {

class DirectPurchaseRef {
 public:
  void Init();
  void Clear();

  const DirectPurchase* operator[](int id) const;
  // In the order of the stall rows and of their id lists; an id without a row is skipped and logged.
  std::vector<const DirectPurchase*> GetStoreIdsInDirectPurchaseStalls(int triggerType, int grade) const;
  // In table order.
  std::vector<const DirectPurchase*> GetDirectPurchasesByType(PurchaseType type) const;
  static PurchaseType GetPurchaseTypeByPropId(int propId);
  std::vector<const DirectPurchase*> GetDirectPurchasesByPropID(int propId) const;
  bool IsAdsDirectPurchase(int id) const;
  bool IsBattleDirectPurchase(int id) const;
  const std::map<int, std::vector<int>>& DirectPurchaseIds() const { return directPurchaseIds_; }

 private:
  const DirectPurchaseConfig* directPurchases_ = nullptr;
  std::map<int, std::map<int, std::vector<int>>> directPurchaseStallRef_;
  std::map<int, std::vector<int>> directPurchaseIds_;
};

}  // namespace store
