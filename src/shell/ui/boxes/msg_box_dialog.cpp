/*
 * Turns three buttons into one answer: yes gives true, while no and the close button give false.
 * Show fills the box and opens it; a click plays the exit and then reports.
 */
#include "shell/ui/boxes/msg_box_dialog.h"

#include "shell/language/language_extend.h"
#include "shell/widgets/transform_extend.h"

namespace shell {

void MsgBoxDialog::OnCreated() {
  DialogBase::OnCreated();
  parts_.yesBtn->onClick.AddListener(this, [this] { CloseWith(true); });
  parts_.noBtn->onClick.AddListener(this, [this] { CloseWith(false); });
  parts_.closeButton->onClick.AddListener(this, [this] { CloseWith(false); });
}

void MsgBoxDialog::Show(std::string msg, Answer cBack, bool isTwoBtn, const std::string& title) {
  cBack_ = std::move(cBack);
  parts_.contens->SetText(std::move(msg));
  if (parts_.TextTitle && !title.empty()) parts_.TextTitle->SetText(title);
  LanguageExtend::SetLKey(parts_.yesTex.Get(), isTwoBtn ? "Language50" : "Language27");
  if (!isTwoBtn) {
    TransformExtend::Hide(parts_.noBtn);
    TransformExtend::SetLocPosX(parts_.yesBtn, 0);
  }
  _Open();
}

void MsgBoxDialog::CloseWith(bool answer) {
  // The callback is copied into the lambda because it runs after the dialog has been closed.
  _Close([cBack = cBack_, answer] {
    if (cBack) cBack(answer);
  });
}

}  // namespace shell
