#pragma once
// The store's "BuySuccessCallBack" carries its own catalogue entry; screens that only redraw on it take it here.
#include <functional>

namespace shell {

// Runs `redraw` after each delivered purchase, until the owner leaves the dispatcher.
void OnBuySuccessCallBack(const void* owner, std::function<void()> redraw);

}  // namespace shell
