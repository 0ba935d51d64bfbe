#pragma once
// The playing state behind a Tween handle: delay, loops, ease and callbacks.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Timeline {
 public:
  virtual ~Timeline() = default;

  // Delay plus every loop; infinite for an endless one.
  double TotalDuration() const;
  // Shows the state at this time since the beginning; callbacks run only on the way forward.
  void Seek(double time);
  void Kill();
  virtual bool TargetGone() const { return target && !target->alive; }

  double duration = 0;
  double delay = 0;
  int loops = 1;  // negative: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::function<float(float)> customEase;
  std::string id;
  std::shared_ptr<Lifetime> target;
  bool unscaled = false;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  double elapsed = 0;
  bool paused = false;
  bool complete = false;
  bool killed = false;
  bool nested = false;  // played by a sequence
  bool seeking = false;

 protected:
  // Once, when the delay has first passed.
  virtual void Begin() {}
  virtual void Apply(float progress, bool forward) = 0;
  // Back to the beginning, for the next loop.
  virtual void Rewind() {}
  bool Stopped() const { return killed || TargetGone(); }

 private:
  void Play(double time, bool forward);
  void Show(long long loop, double fraction, bool forward);
  void Call(const std::function<void()>& callback) const;

  bool begun_ = false;
  long long loopsDone_ = 0;
};

// Hands its eased progress to a function that is made when the tween begins.
class ValueTimeline final : public Timeline {
 public:
  using Step = std::function<void(float progress)>;
  explicit ValueTimeline(std::function<Step()> begin) : begin_(std::move(begin)) {}

 private:
  void Begin() override {
    if (begin_) step_ = begin_();
  }
  void Apply(float progress, bool) override {
    if (step_) step_(progress);
  }

  std::function<Step()> begin_;
  Step step_;
};

class SequenceTimeline final : public Timeline {
 public:
  SequenceTimeline() { ease = Ease::Linear; }

  void Insert(double start, std::shared_ptr<Timeline> child);
  // Without a target of its own, a sequence ends with any target of its tweens.
  bool TargetGone() const override;

  double lastAppendStart = 0;

 private:
  struct Item {
    double start;
    std::shared_ptr<Timeline> timeline;
    bool reached = false;
  };
  void Apply(float progress, bool forward) override;
  void Rewind() override { Apply(-1, false); }

  std::vector<Item> items_;  // by start time
};

}  // namespace engine
