#include "economy/pigbank/pig_bank_purchases.h"

#include <algorithm>

#include "foundation/events/dispatcher_mgr.h"

namespace economy {

void OnPigBankBought(const void* owner, std::function<void()> redraw) {
  foundation::DispatcherMgr::AddMethod(
      "BuySuccessCallBack", {owner, [redraw = std::move(redraw)](const foundation::Message& message, bool run) {
                               if (run && message.args.size() == 1) redraw();
                               return message.args.size() == 1;
                             }});
}

float PigBankFill(int gold, int ceiling) {
  return ceiling > 0 ? std::clamp(static_cast<float>(gold) / ceiling, 0.f, 1.f) : 0.f;
}

}  // namespace economy
