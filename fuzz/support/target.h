#pragma once
// The one function a fuzz target defines. It takes any bytes and must neither crash, leak nor throw: whatever the
// parser under test makes of them is its own affair.
#include <string_view>

namespace fuzz {

void Target(std::string_view input);

}  // namespace fuzz
