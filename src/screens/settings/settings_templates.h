#pragma once
// The settings screens: the normal one and the festival one with its theme switch.

namespace screens {

void RegisterSettingsTemplates();

}  // namespace screens
