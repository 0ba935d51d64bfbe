/*
 * Reads the price tier from the gift stall record and reports no discount and no offers.
 */
#include "store/screens/store_gifts.h"

#include "data/db.h"
#include "data/records/gift_stalls.h"

namespace store {

std::optional<int> GiftDiscountOfStore(int /*storeId*/) { return std::nullopt; }

std::vector<HomeGiftOffer> HomeGiftOffers() { return {}; }

int CurrentStall() { return data::DB::GiftStalls().CurrentStall(); }

}  // namespace store
