#pragma once
// The game's named loggers: Logs::Game().Info("Level {0} won", level). Messages before Init are dropped.
#include "foundation/logging/logger.h"

namespace foundation {

class Logs {
 public:
  // Opens the run's log file and captures the engine's log into it.
  static void Init();
  static void Destroy();

  static Logger& Common();
  static Logger& Game();
  static Logger& Net();
};

}  // namespace foundation
