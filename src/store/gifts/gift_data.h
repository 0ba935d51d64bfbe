#pragma once
// A gift offer ready to show: how it is paid, its countdown and its catalogue entry.
#include <cstdint>

#include "store/catalogue/store_info.h"
#include "store/gifts/gift_tables.h"

namespace store {

struct GiftData {
  GiftBuyType BuyType = GiftBuyType::OriginalPrice;
  // 0 unless paid with gold.
  int BuyCostGoldCoin = 0;
  bool IsShowContinueTime = false;
  // Local epoch seconds at which the countdown started.
  int64_t StartShowTimeInMainScene = 0;
  // Seconds.
  int64_t ContinueTime = 0;
  const StoreInfo* Config = nullptr;

  const Gift& GiftRow() const { return *Config->gift; }

  // From a gift row and its catalogue entry, without countdown.
  static GiftData Of(const Gift& gift, const StoreInfo& config);
  static GiftBuyType GetBuyType(const Gift& gift);
  static int GetBuyCostGoldCoin(const Gift& gift);
  static int64_t GetContinueTime(const Gift& gift);
};

}  // namespace store
