#pragma once
// The run's log file under "Logs" in the data folder, and the capture of the engine's log into it.
#include <filesystem>

namespace foundation {

class EngineLogAdaptation {
 public:
  // A file that cannot be made is reported on the engine's console; the run goes on without one.
  static void Initialize();
  static void Destroy();
  // Empty while there is no log file.
  static std::filesystem::path FilePath();
};

}  // namespace foundation
