#pragma once

namespace screens {

// Registers the screens' templates.
void Install();

}  // namespace screens
