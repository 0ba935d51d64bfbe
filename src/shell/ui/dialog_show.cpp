/*
 * Opens the frame on start unless bStartOpen is off, and closes it from its button.
 */
#include "shell/ui/dialog_show.h"

namespace shell {

void DialogShow::Open(float y, Callback callback) {
  vecOrign.y = y;
  _Open(std::move(callback));
}

void DialogShow::ClickClose(MButton* btn) {
  if (btn) btn->SetInteractable(false);
  _Close(func_callback_close);
}

void DialogShow::OnStarted() {
  if (bStartOpen) _Open();
}

}  // namespace shell
