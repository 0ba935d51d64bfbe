#include "support/xvfb_display.h"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

XvfbDisplay::XvfbDisplay()
    : server_({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1280x1280x24", "-nolisten", "tcp", "-noreset"}) {
  const std::optional<std::string> number = server_.ReadLine();
  if (!number) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + *number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

XvfbDisplay::~XvfbDisplay() { unsetenv("DISPLAY"); }

}  // namespace testing_support
