#pragma once
// The catalogue: a StoreInfo per Stores row, by store id (in table order) and by product id.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "store/catalogue/store_info.h"

namespace store {

class StoreRef {
 public:
  void Init();
  void Clear();

  StoreInfo* operator[](int storeId) const;
  StoreInfo* operator[](const std::string& productId) const;
  // In table order.
  const std::vector<std::unique_ptr<StoreInfo>>& DictionaryStoreInfos() const { return infos_; }

  // A second row for an entry is refused and logged; the first stays.
  void SetStoreGift(int storeId, const Gift& gift);
  void SetStoreDirectPurchase(int storeId, const DirectPurchase& directPurchase);

 private:
  std::vector<std::unique_ptr<StoreInfo>> infos_;
  std::map<int, StoreInfo*> dicStores_;
  std::map<std::string, StoreInfo*> dicStoresByProductId_;
};

}  // namespace store
