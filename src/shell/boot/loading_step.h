#pragma once
// One step of a loading process: a coroutine that reports its progress, 0 to 1, with co_yield.
#include <coroutine>
#include <optional>
#include <utility>

#include "engine/routine.h"

namespace shell {

class LoadingStep {
 public:
  struct promise_type {
    float progress = 0;

    LoadingStep get_return_object() { return LoadingStep(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(float value) {
      progress = value;
      return {};
    }
    void return_void() {}
    // Logs it; the step ends and loading goes on.
    void unhandled_exception();
  };

  LoadingStep(LoadingStep&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~LoadingStep() {
    if (handle_) handle_.destroy();
  }

  // Runs to the next report; none when the step has ended.
  std::optional<float> Advance();

 private:
  explicit LoadingStep(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

// Runs a step outside any process, one advance per frame.
engine::Routine RunStep(LoadingStep step);

}  // namespace shell
