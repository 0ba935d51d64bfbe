/*
 * Drains the queued pointer events, then the queued keys, into the engine's input, and always
 * returns true.
 */
#include "engine/headless_backend.h"

#include "engine/engine.h"

namespace engine {

bool HeadlessBackend::PollEvents(Engine& engine) {
  Input& input = engine.GetInput();
  while (!pointers_.empty()) {
    input.Push(pointers_.front());
    pointers_.pop_front();
  }
  while (!keys_.empty()) {
    input.Push(keys_.front());
    keys_.pop_front();
  }
  return true;
}

}  // namespace engine
