/*
 * Fills in the dialog's title before opening it and animates the prop's count.
 */
#include "play/start_dialog/level_start_dialog.h"

#include "data/db.h"
#include "data/records/user.h"
#include "shell/language/language_extend.h"
#include "shell/ui/tween_mgr.h"

namespace play {

void LevelStartDialog::Show() {
  // The level is passed with a leading colon, so level 12 reaches the title's text as ":12".
  const std::string level = foundation::Format(":{0}", data::DB::User().GetCurrentLevel());
  shell::LanguageExtend::SetLKey(nodes_.titleTex, "Language29", level);
  _Open();
}

void LevelStartDialog::_InitPropUI(int num, bool isSetNum) {
  if (!isSetNum) return;
  nodes_.propNumTex->SetText(std::to_string(num));
  // A count badge only for a count.
  if (nodes_.propNumObj) nodes_.propNumObj->SetActive(num > 0);
}

void LevelStartDialog::_RefreshProp(int last, int end) {
  // Two running tweens would write different numbers to the same label.
  propTw_.Kill();
  propTw_ = shell::TweenMgr::NumberTo(0.2f, last, end, [this](int num) { _InitPropUI(num, true); });
}

void LevelStartDialog::OnDestroyed() {
  DialogBase::OnDestroyed();
  // The tween's callback uses this dialog and must not outlive it.
  propTw_.Kill();
}

}  // namespace play
