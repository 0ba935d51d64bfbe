/*
 * Opens the dialogs that come between a win and what follows, and keeps the sequence going when
 * one of them does not appear.
 */
#include "screens/levelend/win_dialogs.h"

#include "screens/rateus/rate_us_box.h"
#include "screens/unlock/product_unlock_dialogs.h"
#include "shell/ui/scene_mgr.h"

namespace screens {

// Without its dialog the win sequence goes straight on.
void WinDialogs::OpenRateUsBox(CloseCall closeCall) {
  auto* box = shell::SceneMgr::AddTopNode<RateUsBox>(RateUsBox::kPath);
  if (!box) return closeCall();
  box->CloseCall = std::move(closeCall);
}

bool WinDialogs::HaveUnlock() { return ProductUnlockProgressCom::HaveUnlock(); }

void WinDialogs::OpenProductUnlockProgressDialog(CloseCall closeCall) {
  // Copied first, because closeCall is moved into TryShow and can't be relied on afterwards. It
  // runs here only when nothing was shown.
  CloseCall next = closeCall;
  if (!ProductUnlockProgressDialog::TryShow(std::move(closeCall)) && next) next();
}

}  // namespace screens
