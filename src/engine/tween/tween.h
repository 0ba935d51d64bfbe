#pragma once
// Handles of playing tweens. A tween plays from the next tween update, on scaled frame time,
// until it completes, is killed or its target is destroyed. Calls on an ended or empty handle
// do nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/tween/timeline.h"

namespace engine {

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(const std::shared_ptr<Timeline>& timeline) : timeline_(timeline) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(std::function<float(float)> curve) const;
  Tween SetDelay(double seconds) const;
  // -1: endless.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  // The scene object or component it dies with.
  Tween SetTarget(const Lifetimed* target) const;
  Tween SetUnscaled(bool unscaled = true) const;
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  Tween OnKill(Callback callback) const;

  // With complete, it first jumps to its end and runs its callbacks (an endless one cannot).
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;

  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const;
  double Duration() const;

 protected:
  friend class Sequence;
  std::shared_ptr<Timeline> Live() const;

 private:
  template <class T>
  Tween Set(T Timeline::*field, T value) const;

  std::weak_ptr<Timeline> timeline_;
};

// Tweens, pauses and callbacks on one time line; fill it before it first plays.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  // Starts together with the last appended item.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(double at, const Tween& tween) const;
  Sequence AppendInterval(double seconds) const;
  Sequence AppendCallback(Callback callback) const;

 private:
  std::shared_ptr<SequenceTimeline> Items() const;
};

}  // namespace engine
