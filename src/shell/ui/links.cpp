/*
 * Opens web pages whose addresses come from the settings, with a built-in fallback for the terms
 * and privacy pages.
 */
#include "shell/ui/links.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/open_url.h"
#include "engine/settings.h"

namespace shell {

bool OpenWebPageSetting(const std::string& settingName, const std::string& fallback) {
  const std::string url = engine::Service<engine::Settings>().Get(settingName, fallback);
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || !engine::IsOpenableUrl(url)) {
    engine::Log::Error("Setting " + settingName + ": not an http or https address");
    return false;
  }
  return engine::Engine::Current().GetBackend().OpenURL(url);
}

bool ClickUrlTermsOfUse() { return OpenWebPageSetting("TermsOfUseUrl", "https://trovix.example.com/eula.html"); }

bool ClickUrlPrivacyPolicy() { return OpenWebPageSetting("PrivacyPolicyUrl", "https://trovix.example.com/pp.html"); }

}  // namespace shell
