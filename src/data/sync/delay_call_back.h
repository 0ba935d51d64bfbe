#pragma once
// Callbacks after a span of game time, or of the wall clock, run by a persistent scene object.
#include <functional>

#include "engine/routine.h"

namespace data {

class DelayCallBack {
 public:
  static engine::RoutineHandle Start(double seconds, std::function<void()> callback);
  // Counts Engine::WallSeconds, as a retry of a request must.
  static engine::RoutineHandle StartOnWallClock(double seconds, std::function<void()> callback);
  // Stops a callback that has not fired and clears the handle.
  static void Stop(engine::RoutineHandle& handle);
};

}  // namespace data
