#pragma once
// The game binary's flags.
#include <optional>
#include <string>

namespace app {

struct CommandLine {
  bool headless = false;
  long long frames = 0;  // 0: until the player quits
  std::string dataDir;
  std::string screenshot;

  // Prints what is wrong and the usage on standard error when the arguments make no sense.
  static std::optional<CommandLine> Parse(int argc, char** argv);
};

}  // namespace app
