#pragma once
// A virtual X server. While it lives, this process and its children open their windows on it and play no sound.
#include "support/child_process.h"

namespace testing_support {

class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();

 private:
  ChildProcess server_;
};

}  // namespace testing_support
