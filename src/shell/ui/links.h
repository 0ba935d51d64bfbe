#pragma once
// The pages that screens link to. Their addresses are settings; each must be http or https.
#include <string>

namespace shell {

// Whether the page opened. An empty or other address is logged, by setting name, and opens nothing.
bool ClickUrlTermsOfUse();
bool ClickUrlPrivacyPolicy();
// The setting's address (the fallback when it is not set), opened when it is http or https.
bool OpenWebPageSetting(const std::string& settingName, const std::string& fallback = {});

}  // namespace shell
