#pragma once

namespace app {

// Registers every layer's templates, ports and configuration with the running engine.
void InstallGame();

}  // namespace app
