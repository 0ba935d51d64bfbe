#pragma once

namespace platform {

// The analytics builder, the plug-in bridges and vibration, and the desktop stand-ins of the plug-ins.
void Install();

}  // namespace platform
