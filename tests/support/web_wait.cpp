/*
 * Steps the engine with zero-length frames until a condition holds, which lets replies arrive
 * while game time stands still.
 */
#include "support/web_wait.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/engine.h"
#include "engine/web/web_client.h"

namespace testing_support {

void StepUntil(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  // The limit runs on real time, since game time does not advance here.
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("the awaited condition never held");
    std::this_thread::sleep_for(1ms);
    engine::Engine::Current().Step(0);
  }
}

void SettleWeb() {
  StepUntil([] { return engine::Service<engine::WebClient>().PendingCount() == 0; });
}

}  // namespace testing_support
