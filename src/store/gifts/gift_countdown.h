#pragma once
// The countdown text of gift offers: "hh:mm:ss", hours not capped.
#include <string>

namespace store {

std::string GiftCountdownText(double rest);

}  // namespace store
