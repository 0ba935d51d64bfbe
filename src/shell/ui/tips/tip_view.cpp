/*
 * Sets its closing timer when created, so the time runs whether or not SetTextInfo has been
 * called.
 */
#include "shell/ui/tips/tip_view.h"

#include "foundation/time/time_manager.h"
#include "shell/language/language_extend.h"

namespace shell {

void TipView::OnCreated() {
  foundation::TimeManager::Instance().SetupAlert(2, this, [this] { Close(); });
}

void TipView::SetTextInfo(const std::string& languageKey) { LanguageExtend::SetLKey(text_.Get(), languageKey); }

}  // namespace shell
