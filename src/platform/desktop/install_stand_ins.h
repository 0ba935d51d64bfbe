#pragma once

namespace platform::desktop {

// Registers every stand-in on the native bridge under its Android class name.
void InstallStandIns();

}  // namespace platform::desktop
