/*
 * The player holds the shared pointers that keep timelines alive, and once per frame it advances
 * them, kills the finished ones and drops them. KillWhere() only kills; the entries stay in the
 * list until the next AfterFrame() sweeps them out, so indexes remain valid while callbacks run.
 */
#include "engine/tween/tween_player.h"

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/tween/tween.h"

namespace engine {

int TweenPlayer::KillWhere(const std::function<bool(const Timeline&)>& matches, bool complete) {
  int killed = 0;
  // Callbacks may add tweens and make the vector reallocate, so the loop uses indexes and a count
  // taken beforehand.
  for (std::size_t i = 0, n = playing_.size(); i < n; ++i) {
    const Tween tween(playing_[i]);
    if (playing_[i]->nested || !matches(*playing_[i]) || !tween.IsActive()) continue;
    tween.Kill(complete);
    ++killed;
  }
  return killed;
}

void TweenPlayer::AfterFrame() {
  const FrameTime& time = Engine::Current().Time();
  // Tweens made by a callback wait for the next frame.
  for (std::size_t i = 0, n = playing_.size(); i < n; ++i) {
    // Refers to the timeline itself, not to its slot in the vector, so it survives a reallocation.
    Timeline& timeline = *playing_[i];
    if (timeline.nested || timeline.killed) continue;
    const auto advance = [&] {
      if (!timeline.paused)
        timeline.Seek(timeline.elapsed + (timeline.unscaled ? time.unscaledDeltaTime : time.deltaTime));
      // Runs for paused timelines too, so a paused tween still ends with its target.
      if (timeline.TargetGone() || timeline.complete) timeline.Kill();
    };
    if (!Guarded("tween callback", advance)) timeline.killed = true;
  }
  std::vector<std::shared_ptr<Timeline>> ended;  // freed last: what they captured may start or kill tweens
  // Nested timelines leave the list because their sequence holds and plays them. Copying each
  // pointer first means that no timeline is destroyed while the vector is being rearranged.
  std::erase_if(playing_, [&](const auto& timeline) {
    if (timeline->nested || timeline->killed) ended.push_back(timeline);
    return timeline->nested || timeline->killed;
  });
}

}  // namespace engine
