#pragma once

namespace activities {

// The level turntable's tables and manager. Its wheel dialog is not built yet, so the play scene's turntable calls
// keep their defaults and no wheel opens.
void InstallTurntable();

}  // namespace activities
