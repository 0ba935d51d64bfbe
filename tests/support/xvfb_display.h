#pragma once
// A virtual X server. While it lives, this process and its children open their windows on it and play no sound.
#include <glm/vec2.hpp>

#include "support/child_process.h"

namespace testing_support {

class XvfbDisplay {
 public:
  // A screen big enough for every window a test opens.
  explicit XvfbDisplay(glm::ivec2 screen = {1280, 1280});
  ~XvfbDisplay();

 private:
  ChildProcess server_;
};

}  // namespace testing_support
