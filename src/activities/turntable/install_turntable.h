#pragma once

namespace activities {

// The level turntable's tables, manager and wheel.
void InstallTurntable();

}  // namespace activities
