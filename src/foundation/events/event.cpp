/*
 * Stamps events with the engine's real time.
 */
#include "foundation/events/event.h"

#include "engine/engine.h"

namespace foundation {

void Event::Initialize() {
  const double seconds = engine::Engine::Current().Time().realtimeSinceStartup;
  // Going through int64_t makes large values wrap: 2147484 s gives 2147484000 ms, stored as
  // -2147483296.
  timestamp_ = static_cast<int32_t>(static_cast<int64_t>(seconds * 1000));
}

}  // namespace foundation
