#pragma once
// Callbacks after a span of game time, run by a persistent scene object.
#include <functional>

#include "engine/routine.h"

namespace data {

class DelayCallBack {
 public:
  static engine::RoutineHandle Start(double seconds, std::function<void()> callback);
  // Stops a callback that has not fired and clears the handle.
  static void Stop(engine::RoutineHandle& handle);
};

}  // namespace data
