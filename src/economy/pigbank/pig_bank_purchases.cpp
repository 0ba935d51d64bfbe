/*
 * Subscribes a redraw to the store's purchase event and works out how far the bar is filled.
 */
#include "economy/pigbank/pig_bank_purchases.h"

#include <algorithm>

#include "shell/ports/buy_success.h"

namespace economy {

void OnPigBankBought(const void* owner, std::function<void()> redraw) {
  shell::OnBuySuccessCallBack(owner, std::move(redraw));
}

float PigBankFill(int gold, int ceiling) {
  // The cast comes before the division, so 300 of 1200 gives 0.25; dividing the integers would
  // give 0.
  return ceiling > 0 ? std::clamp(static_cast<float>(gold) / ceiling, 0.f, 1.f) : 0.f;
}

}  // namespace economy
