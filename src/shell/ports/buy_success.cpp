/*
 * Registers a handler that accepts a message only when it has exactly one argument, and redraws
 * only when `run` is set as well.
 */
#include "shell/ports/buy_success.h"

#include "foundation/events/dispatcher_mgr.h"

namespace shell {

void OnBuySuccessCallBack(const void* owner, std::function<void()> redraw) {
  foundation::DispatcherMgr::AddMethod(
      "BuySuccessCallBack", {owner, [redraw = std::move(redraw)](const foundation::Message& message, bool run) {
                               if (run && message.args.size() == 1) redraw();
                               return message.args.size() == 1;
                             }});
}

}  // namespace shell
