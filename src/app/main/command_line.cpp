/*
 * Reads the arguments in one pass from left to right and stops at the first bad one with an empty
 * result, on which main exits with code 2.
 */
#include "app/main/command_line.h"

#include <charconv>
#include <iostream>
#include <string_view>

namespace app {
namespace {

std::nullopt_t Refuse(const std::string& why) {
  std::cerr << "trovix: " << why << "\n"
            << "usage: trovix [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE]\n";
  return std::nullopt;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--headless") {
      line.headless = true;
      continue;
    }
    if (flag != "--frames" && flag != "--data-dir" && flag != "--screenshot") return Refuse("unknown flag " + flag);
    // Whatever follows is taken as the value, even if it looks like a flag.
    if (++i == argc) return Refuse(flag + " needs a value");
    const std::string_view value = argv[i];
    if (flag == "--data-dir") {
      line.dataDir = value;
    } else if (flag == "--screenshot") {
      line.screenshot = value;
    } else {
      const auto [end, error] = std::from_chars(value.begin(), value.end(), line.frames);
      // The end check refuses trailing characters, such as the x in "12x".
      if (error != std::errc() || end != value.end() || line.frames <= 0)
        return Refuse("--frames needs a number above 0");
    }
  }
  // Checked after the loop, so the order of the two flags does not matter.
  if (line.headless && !line.screenshot.empty()) return Refuse("--screenshot needs a window");
  return line;
}

}  // namespace app
