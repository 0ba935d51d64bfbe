#pragma once
// One catalogue entry: the price row, the price text shown on buttons and the direct purchase it buys.
#include <string>

#include "store/tables/store_tables.h"

namespace store {

struct StoreInfo {
  Stores stores;
  std::string Price;
  const DirectPurchase* directPurchase = nullptr;

  int Id() const { return stores.Id; }
  const std::string& ProductId() const { return stores.GoogleProductId; }
  std::string Name() const { return directPurchase ? directPurchase->Name : std::string(); }
  std::string Items() const { return directPurchase ? directPurchase->Items : std::string(); }
  int Discount() const { return directPurchase ? directPurchase->Discount : 0; }
};

}  // namespace store
