#pragma once
// The pig bank's side of the store's "BuySuccessCallBack" (one argument, the store's item).
#include <functional>

namespace economy {

// Runs `redraw` after each successful purchase, until the owner leaves the dispatcher.
void OnPigBankBought(const void* owner, std::function<void()> redraw);

// The fill of the bank's bar; 0 over a ceiling of 0.
float PigBankFill(int gold, int ceiling);

}  // namespace economy
