#pragma once
// The templates of the home screen and its home tab.

namespace screens {

void RegisterHomeTemplates();

}  // namespace screens
