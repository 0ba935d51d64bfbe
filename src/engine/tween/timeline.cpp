/*
 * Plays timelines by seeking to a time, with delay, loops, easing and callbacks. Seek finds the
 * direction, Play works out which loops were passed, and Show turns a loop's fraction into eased
 * progress for Apply. A sequence's Apply seeks its children in turn, so nesting runs through the
 * same path. Callbacks may stop the timeline, hence the repeated Stopped checks.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {
// Sums of frame times and float durations miss an exact end by rounding.
constexpr double kSlack = 1e-6;
}  // namespace

double Timeline::TotalDuration() const {
  // Without a duration, loops add nothing, not even endless ones.
  if (duration <= 0) return delay;
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Timeline::Seek(double time) {
  const bool forward = time >= elapsed;
  elapsed = time;
  if (Stopped() || (forward && complete)) return;
  // Saved and restored, because a callback may seek again within this call.
  const bool outer = std::exchange(seeking, true);
  Play(time - delay, forward);
  seeking = outer;
}

void Timeline::Play(double time, bool forward) {
  complete = false;
  if (time < -kSlack) {
    loopsDone_ = 0;
    // Still in the delay: only a started timeline moving back has anything to undo.
    if (!begun_ || forward) return;
    Apply(0, false);
    Rewind();
    return;
  }
  if (!std::exchange(begun_, true)) {
    Call(onStart);
    if (Stopped()) return;
    Begin();
  }

  const long long count = duration <= 0 ? 1 : loops;
  // With duration 0.5, 3 loops and time 1.2, reached is 2: going forward from the start, loops 0
  // and 1 are shown at their ends, then loop 2 at 0.4.
  long long reached = duration <= 0 ? 1 : static_cast<long long>((time + kSlack) / duration);
  if (count >= 0) reached = std::min(reached, count);
  if (!forward) loopsDone_ = reached;
  while (loopsDone_ < reached && !Stopped()) {
    Show(loopsDone_++, 1, true);
    // Not after the last loop, whose end state stays.
    if (loopsDone_ != count && loopType == LoopType::Restart && !Stopped()) Rewind();
  }
  if (Stopped()) return;
  // The slack can count a loop slightly early, which would make the fraction negative.
  if (reached != count) Show(reached, std::max(0.0, time / duration - reached), forward);
  if (forward) Call(onUpdate);
  complete = reached == count;
  if (complete && forward) Call(onComplete);
}

void Timeline::Show(long long loop, double fraction, bool forward) {
  // Odd yoyo loops run back: a fraction of 0.25 is shown as 0.75.
  const bool returning = loopType == LoopType::Yoyo && loop % 2 == 1;
  const float t = static_cast<float>(returning ? 1 - fraction : fraction);
  Apply(customEase ? customEase(t) : Evaluate(ease, t), forward != returning);
}

void Timeline::Call(const std::function<void()>& callback) const {
  // A copy: the callback may replace itself.
  if (callback && !Stopped()) std::function<void()>{callback}();
}

void Timeline::Kill() {
  // Marked first, so a Kill from inside onKill returns at once.
  if (std::exchange(killed, true)) return;
  if (onKill && !TargetGone()) std::exchange(onKill, {})();
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> child) {
  child->nested = true;
  if (child->loops < 0) child->loops = 1;  // only a whole sequence can be endless
  duration = std::max(duration, start + child->TotalDuration());
  // upper_bound keeps children with equal starts in the order of insertion.
  items_.insert(std::ranges::upper_bound(items_, start, {}, &Item::start), {start, std::move(child)});
}

bool SequenceTimeline::TargetGone() const {
  if (target) return !target->alive;
  return std::ranges::any_of(items_, [](const Item& item) { return item.timeline->TargetGone(); });
}

void SequenceTimeline::Apply(float progress, bool forward) {
  const double position = progress < 0 ? -1 : progress * duration;
  const std::size_t count = items_.size();
  for (std::size_t n = 0; n < count && !Stopped(); ++n) {
    // Going back visits later items first, so the earliest has the last word on a shared value.
    Item& item = items_[forward ? n : count - 1 - n];
    const double time = position - item.start;
    const bool due = time >= -kSlack;
    // An item that was reached and no longer is gets one Seek(-1), back to before its start.
    if (!std::exchange(item.reached, due) && !due) continue;
    // Going back, a tween that still lies wholly behind the position keeps its end state.
    if (!forward && due && time >= item.timeline->TotalDuration()) continue;
    item.timeline->Seek(due ? std::max(time, 0.0) : -1);
  }
}

}  // namespace engine
