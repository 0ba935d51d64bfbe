/*
 * Derives from a gift row how it is paid and how long it runs, and bundles this with a pointer to
 * its catalogue entry, which must outlive the bundle.
 */
#include "store/gifts/gift_data.h"

#include "foundation/time/time_utils.h"

namespace store {

GiftBuyType GiftData::GetBuyType(const Gift& gift) {
  if (gift.IsFree()) return GiftBuyType::Free;
  return gift.IsGoldCoin() ? GiftBuyType::GoldCoin : GiftBuyType::OriginalPrice;
}
int GiftData::GetBuyCostGoldCoin(const Gift& gift) { return gift.BuyType >= 0 ? gift.BuyType : 0; }
int64_t GiftData::GetContinueTime(const Gift& gift) {
  // Widened before multiplying, so large hour counts cannot overflow int; 2 hours give 7200.
  return gift.ContinueTime > 0 ? int64_t{gift.ContinueTime} * foundation::TimeUtils::SecondsPerHour : 0;
}
GiftData GiftData::Of(const Gift& gift, const StoreInfo& config) {
  GiftData data;
  data.BuyType = GetBuyType(gift);
  data.BuyCostGoldCoin = GetBuyCostGoldCoin(gift);
  data.ContinueTime = GetContinueTime(gift);
  data.Config = &config;
  return data;
}

}  // namespace store
