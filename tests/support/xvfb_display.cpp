/*
 * Starts an Xvfb process and points this process's environment at it, so SDL windows opened
 * afterwards land there.
 */
#include "support/xvfb_display.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

XvfbDisplay::XvfbDisplay(glm::ivec2 screen)
    : server_({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0",
               std::to_string(screen.x) + "x" + std::to_string(screen.y) + "x24", "-nolisten", "tcp", "-noreset"}) {
  // Xvfb prints its display number once it is ready, so this read also waits for start-up; "99"
  // becomes ":99".
  const std::optional<std::string> number = server_.ReadLine();
  if (!number) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + *number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

XvfbDisplay::~XvfbDisplay() { unsetenv("DISPLAY"); }

}  // namespace testing_support
