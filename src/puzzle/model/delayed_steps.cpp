/*
 * Passes each due step through Run, which executes it or, while held, parks it for Resume.
 */
#include "puzzle/model/delayed_steps.h"

#include <utility>

#include "foundation/time/time_manager.h"

namespace puzzle {

using foundation::TimeManager;

void DelayedSteps::Schedule(float delay, Step step) {
  ++pending_;
  TimeManager::Instance().SetupAlert(delay, this, [this, step = std::move(step)] { Run(step); });
}

void DelayedSteps::Resume() {
  held_ = false;
  if (overdue_.empty()) return;
  TimeManager::Instance().SetupAlert(0, this, [self = engine::Handle<DelayedSteps>(this)] {
    // The list is emptied first, so steps that are held again can be parked anew; the handle is
    // tested each time because a step may end the level for good.
    for (const Step& step : std::exchange(self->overdue_, {})) {
      if (self) self->Run(step);
    }
  });
}

void DelayedSteps::Run(const Step& step) {
  if (held_) {
    overdue_.push_back(step);
    return;
  }
  --pending_;
  step();
}

}  // namespace puzzle
