/*
 * Drives a loading coroutine by hand: each Advance resumes it up to its next co_yield, and RunStep
 * does so once per frame.
 */
#include "shell/boot/loading_step.h"

#include "engine/log.h"

namespace shell {

void LoadingStep::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    engine::Log::Write(engine::LogType::Exception, std::string("A loading step failed: ") + error.what());
  }
}

std::optional<float> LoadingStep::Advance() {
  if (!handle_.done()) handle_.resume();
  // A step that finishes during this resume gives none, not its last progress.
  return handle_.done() ? std::nullopt : std::optional(handle_.promise().progress);
}

engine::Routine RunStep(LoadingStep step) {
  while (step.Advance()) co_await engine::NextFrame{};
}

}  // namespace shell
