#pragma once
// Waiting for background transfers without letting the game's clocks move.
#include <functional>

namespace testing_support {

// Steps frames of no length until the condition holds; throws when it never does.
void StepUntil(const std::function<bool()>& condition);
// Until every request has been answered, including those that the answers caused.
void SettleWeb();

}  // namespace testing_support
