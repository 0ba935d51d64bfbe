/*
 * Shows a message and passes the player's choice to `cback` after closing; an exception derived
 * from std::exception thrown by the callback stops here.
 */
#include "screens/levelend/retry_dialog.h"

#include <exception>

#include "shell/language/language_manager.h"
#include "shell/ui/scene_mgr.h"

namespace screens {

void RetryDialog::Show(std::string msg) {
  msgTex_->SetText(std::move(msg));
  _Open();
}

void RetryDialog::CloseWith(bool retry) {
  _Close([this, retry] {
    try {
      if (cback) cback(retry);
    } catch (const std::exception&) {
      // The opener's failure is not this dialog's.
    }
  });
}

// Returns null when the dialog can't be created, and then `cBack` is never called. It is set
// before Show, so it is in place when the dialog opens.
RetryDialog* ShowRetryDialog(const std::string& msg, std::function<void(bool retry)> cBack) {
  auto* dialog = shell::SceneMgr::AddTopNode<RetryDialog>(RetryDialog::kPath);
  if (!dialog) return nullptr;
  dialog->cback = std::move(cBack);
  dialog->Show(shell::LanguageManager::Instance().Translate(msg));
  return dialog;
}

}  // namespace screens
