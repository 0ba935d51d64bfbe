#pragma once
// The settings screens: the top bar's, and the tab bar's with its sign-in entry and festival theme button.

namespace screens {

void RegisterSettingsTemplates();

}  // namespace screens
