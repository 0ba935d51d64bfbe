#pragma once
// One catalogue entry: the price row, the price text shown on buttons and the gift or direct purchase it buys.
#include <string>

#include "store/gifts/gift_tables.h"
#include "store/tables/store_tables.h"

namespace store {

struct StoreInfo {
  Stores stores;
  std::string Price;
  const Gift* gift = nullptr;
  const DirectPurchase* directPurchase = nullptr;

  int Id() const { return stores.Id; }
  const std::string& ProductId() const { return stores.GoogleProductId; }
  // From the gift when there is one, else from the direct purchase.
  std::string Name() const { return gift ? gift->Name : directPurchase ? directPurchase->Name : std::string(); }
  std::string Items() const { return gift ? gift->Items : directPurchase ? directPurchase->Items : std::string(); }
  int Discount() const { return gift ? gift->Discount : directPurchase ? directPurchase->Discount : 0; }
};

}  // namespace store
