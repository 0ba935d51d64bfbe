#include "app/install_game.h"

namespace app {

void InstallGame() {}

}  // namespace app
