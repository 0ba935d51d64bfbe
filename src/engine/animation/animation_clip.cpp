/*
 * Builds clips and samples their curves. Animate and AddEvent keep keys and events sorted by time,
 * which the binary searches here depend on, and extend the clip's length where needed.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  // Finds the first key later than `time`, so the divisor below is above zero even when keys share
  // a time. The list must not be empty, which Animate sees to.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& previous = *(next - 1);
  if (next == keys.end() || property == Animated::Active) return previous.value;
  const float progress = (time - previous.time) / (next->time - previous.time);
  return std::lerp(previous.value, next->value, engine::Evaluate(next->ease, progress));
}

AnimationClip::AnimationClip(std::string name, float length, float frameRate)
    : name_(std::move(name)), length_(length), frameRate_(frameRate) {}

AnimationClip& AnimationClip::Animate(std::string path, Animated property, std::vector<Keyframe> keys) {
  if (keys.empty()) return *this;
  // Stable, so of two keys at one time the one given last holds from that moment, which makes a
  // jump.
  std::ranges::stable_sort(keys, {}, &Keyframe::time);
  length_ = std::max(length_, keys.back().time);
  curves_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
  AddEvent({time, std::move(functionName)});
  return *this;
}

AnimationClip& AnimationClip::Loop() {
  loops_ = true;
  return *this;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  length_ = std::max(length_, event.time);
  const auto later = std::ranges::upper_bound(events_, event.time, {}, &AnimationEvent::time);
  events_.insert(later, std::move(event));
}

}  // namespace engine
