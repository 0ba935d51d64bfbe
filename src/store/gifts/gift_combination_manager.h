#pragma once
// The combination gifts' side of the gift manager: rebuilt at each load, refreshed with the gift data, told of
// every bought gift. Empty until combination gifts are sold.
#include "foundation/singletons/singleton.h"
#include "store/gifts/gift_tables.h"

namespace store {

class GiftCombinationManager : public foundation::Singleton<GiftCombinationManager> {
 public:
  void Init() {}
  void RefreshData() {}
  void RemoveGift(const Gift& /*gift*/) {}
};

}  // namespace store
