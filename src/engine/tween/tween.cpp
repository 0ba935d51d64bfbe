/*
 * Every call on a handle goes through Live(), which locks the weak pointer and answers null once
 * the timeline has ended, so a stale handle is harmless to call. The setters write one field of
 * the shared timeline through Set() and return a copy of the handle, which lets calls chain.
 * Sequence calls place a child timeline at a start time inside the sequence's own timeline. The
 * handles own nothing, so a timeline lives only as long as something else holds it.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/tween/tweens.h"

namespace engine {

// A timeline that is complete but not yet killed still counts as live. The returned shared pointer
// also keeps the timeline in memory while the caller works with it.
std::shared_ptr<Timeline> Tween::Live() const {
  auto timeline = timeline_.lock();
  return timeline && !timeline->killed && !timeline->TargetGone() ? timeline : nullptr;
}

// Const because it changes the timeline, not the handle. T is deduced from both the field and the
// value, so the two types have to match exactly.
template <class T>
Tween Tween::Set(T Timeline::*field, T value) const {
  if (const auto timeline = Live()) (*timeline).*field = std::move(value);
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return Set(&Timeline::ease, ease); }
Tween Tween::SetEase(std::function<float(float)> curve) const { return Set(&Timeline::customEase, std::move(curve)); }
Tween Tween::SetDelay(double seconds) const { return Set(&Timeline::delay, seconds); }
Tween Tween::SetLoops(int loops, LoopType type) const {
  // Zero loops become one, while a negative count is kept and means endless.
  return Set(&Timeline::loops, loops == 0 ? 1 : loops).Set(&Timeline::loopType, type);
}
Tween Tween::SetId(std::string id) const { return Set(&Timeline::id, std::move(id)); }
Tween Tween::SetTarget(const Lifetimed* target) const {
  // A null target leaves an earlier target in place instead of clearing it.
  return target ? Set(&Timeline::target, target->LifetimeToken()) : *this;
}
Tween Tween::SetUnscaled(bool unscaled) const { return Set(&Timeline::unscaled, unscaled); }
Tween Tween::OnStart(Callback callback) const { return Set(&Timeline::onStart, std::move(callback)); }
Tween Tween::OnUpdate(Callback callback) const { return Set(&Timeline::onUpdate, std::move(callback)); }
Tween Tween::OnComplete(Callback callback) const { return Set(&Timeline::onComplete, std::move(callback)); }
Tween Tween::OnKill(Callback callback) const { return Set(&Timeline::onKill, std::move(callback)); }

void Tween::Kill(bool complete) const {
  const auto timeline = Live();
  if (!timeline) return;
  const double end = timeline->TotalDuration();
  // An endless timeline has an infinite end and cannot be sought there, so it is just killed. The
  // seeking test keeps a callback that kills its own tween from starting a second seek inside the
  // first.
  if (complete && !timeline->seeking && std::isfinite(end)) timeline->Seek(end);
  timeline->Kill();
}

void Tween::Pause() const { Set(&Timeline::paused, true); }
void Tween::Play() const { Set(&Timeline::paused, false); }

bool Tween::IsPlaying() const {
  const auto timeline = Live();
  // Time spent in the delay counts as playing too.
  return timeline && !timeline->paused && !timeline->complete;
}

double Tween::Duration() const {
  const auto timeline = Live();
  return timeline ? timeline->TotalDuration() : 0;
}

std::shared_ptr<SequenceTimeline> Sequence::Items() const {
  // The inherited constructors accept any timeline, so the cast gives null for one that is not a
  // sequence, just as for one that has ended.
  return std::dynamic_pointer_cast<SequenceTimeline>(Live());
}

Sequence Sequence::Insert(double at, const Tween& tween) const {
  const auto items = Items();
  if (auto child = tween.Live(); items && child) items->Insert(at, std::move(child));
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  // The start has to move to the current end before Join() reads it. With a duration of 2, this
  // tween starts at 2, and so does a Join() that follows.
  if (const auto items = Items()) items->lastAppendStart = items->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto items = Items();
  return items ? Insert(items->lastAppendStart, tween) : *this;
}

// A pause is a delayed call without a callback, and a callback is a delayed call of zero length.
Sequence Sequence::AppendInterval(double seconds) const { return Append(tween::DelayedCall(seconds, {})); }
Sequence Sequence::AppendCallback(Callback callback) const {
  return Append(tween::DelayedCall(0, std::move(callback)));
}

}  // namespace engine
