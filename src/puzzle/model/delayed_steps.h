#pragma once
// The delayed steps of one level, on real time. None runs while the level is over or once it has been left.
#include <functional>
#include <vector>

#include "engine/handle.h"

namespace puzzle {

class DelayedSteps : public engine::Lifetimed {
 public:
  using Step = std::function<void()>;

  void Schedule(float delay, Step step);
  // Steps that come due from now on wait for Resume: a lost level may still be revived.
  void Hold() { held_ = true; }
  void Resume();
  // For good, also the steps scheduled later.
  void Cancel() { MarkDead(); }
  // Steps scheduled and not yet run.
  int PendingCount() const { return Alive() ? pending_ : 0; }

 private:
  void Run(const Step& step);

  std::vector<Step> overdue_;
  int pending_ = 0;
  bool held_ = false;
};

}  // namespace puzzle
