#pragma once
// The dialogs between a win and the victory dialog that the level-end screens own: rate-us and the goods unlock.
#include "play/ports/win_dialogs_port.h"

namespace screens {

class WinDialogs : public play::WinDialogsPort {
 public:
  void OpenRateUsBox(CloseCall closeCall) override;
  bool HaveUnlock() override;
  void OpenProductUnlockProgressDialog(CloseCall closeCall) override;
};

// Their templates.
void RegisterWinDialogTemplates();

}  // namespace screens
