#pragma once
// A ready-made dialog frame that opens itself before its first frame.
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace shell {

class DialogShow : public DialogBase {
 public:
  using DialogBase::DialogBase;

  engine::Handle<MButton> closeBtn;  // the template binds its click
  bool bStartOpen = true;
  Callback func_callback_close;  // runs after ClickClose has closed the dialog

  // Opens with the panel resting at this local y.
  void Open(float y, Callback callback = nullptr);
  // The button, when given, is disabled so that it cannot close twice.
  void ClickClose(MButton* btn = nullptr);

  void OnStarted() override;
};

}  // namespace shell
