#pragma once
// Grants direct purchases by their purchase type: the battle pass, the pig bank's gold or the item list.
#include <string>

#include "foundation/singletons/singleton.h"
#include "store/catalogue/store_info.h"

namespace store {

class DirectPurchaseManager : public foundation::Singleton<DirectPurchaseManager> {
 public:
  void InitData();
  void DealPurchase(const StoreInfo& storeInfo, bool isUserBuy, const std::string& dillId);

  bool isRegisterPurchase = false;
};

}  // namespace store
