#pragma once
#include <string>

#include "console/gm_type.h"

namespace console {

// One row of the console's command list. An empty InputTitle2 hides the second input.
struct GMInfo {
  GMType gMType = GMType::Prop;
  std::string Title;
  std::string Des;  // shown while the command is selected
  int Id = 0;
  int Count = 0;
  std::string InputTitle1;
  std::string InputTitle2;
};

}  // namespace console
