#pragma once

namespace console {

// The developer console (its layer, the settings' button and F1) and the developer overlay.
void Install();

}  // namespace console
