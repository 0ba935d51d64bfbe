#pragma once
// What the store's screens read of the gift offers.
#include <cstdint>
#include <optional>
#include <vector>

namespace store {

struct StoreInfo;

// A gift offer of the home screen, as a store slot shows it.
struct HomeGiftOffer {
  const StoreInfo* config = nullptr;
  int64_t timeLeftSeconds = 0;
};

// The crossed-out price factor of the gift that the entry sells; none when it sells no gift.
std::optional<int> GiftDiscountOfStore(int storeId);
// The offers listed on the home screen, in their order.
std::vector<HomeGiftOffer> HomeGiftOffers();
// The player's price tier.
int CurrentStall();

}  // namespace store
