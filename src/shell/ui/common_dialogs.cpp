/*
 * Asks SceneMgr for a box or tip, then gives it its text. The message box and MsgTip receive text
 * translated here, whereas TipView receives the key itself.
 */
#include "shell/ui/common_dialogs.h"

#include "shell/language/language_manager.h"
#include "shell/ui/boxes/msg_box_dialog.h"
#include "shell/ui/scene_mgr.h"
#include "shell/ui/tips/msg_tip.h"
#include "shell/ui/tips/tip_view.h"

namespace shell {

MsgBoxDialog* CreateMsgBoxDialog(const std::string& msg, std::function<void(bool)> cBack, bool isTwoBtn,
                                 const std::string& title) {
  LanguageManager& language = LanguageManager::Instance();
  auto* box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kPath);
  // When SceneMgr gives no box, the caller gets null and `cBack` never runs.
  if (box) box->Show(language.Translate(msg), std::move(cBack), isTwoBtn, language.Translate(title));
  return box;
}

void ShowMsgTip(const std::string& msg) {
  if (auto* tip = SceneMgr::AddNode<MsgTip>(MsgTip::kPath, LayerEnum::Tip))
    tip->Show(LanguageManager::Instance().Translate(msg));
}

void ShowTipView(const std::string& languageKey) {
  if (auto* tip = SceneMgr::AddNode<TipView>(TipView::kPath, LayerEnum::Tip)) tip->SetTextInfo(languageKey);
}

}  // namespace shell
