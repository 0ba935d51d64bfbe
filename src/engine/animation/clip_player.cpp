/*
 * Moves a clip's time on and writes its curves to the nodes. Rebind pairs each curve with a
 * property by index, and Release restores those properties. Setting a property or calling a
 * handler can re-enter the player, so Start and Stop change `plays_`, and loops under way compare
 * it to notice.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.h"

namespace engine {

void ClipPlayer::Start(SceneObject& root, std::shared_ptr<const AnimationClip> clip, bool loop, float time) {
  ++plays_;
  clip_ = std::move(clip);
  loop_ = loop;
  time_ = time;
  finished_ = false;
  Rebind(root);
}

void ClipPlayer::Stop() {
  ++plays_;
  Release();
  clip_ = nullptr;
}

void ClipPlayer::Rebind(SceneObject& root) {
  Release();
  if (!clip_) return;
  for (const AnimationCurve& curve : clip_->Curves()) {
    SceneObject* node = curve.path.empty() ? &root : root.Find(curve.path);
    if (!node) Log::Error("clip '" + clip_->Name() + "': no node '" + curve.path + "' below " + root.Path());
    // A missing node still gets an entry, which keeps the indices in line with the curves.
    properties_.emplace_back(node, curve.property);
  }
  Pose();
}

bool ClipPlayer::Step(float deltaTime, const EventHandler& onEvent) {
  if (!clip_ || finished_) return false;
  const float length = clip_->Length();
  const float from = time_, to = from + deltaTime;
  const bool ended = to >= length;
  finished_ = ended && !loop_;
  time_ = !ended ? to : (loop_ && length > 0 ? std::fmod(to, length) : length);

  // Copied, as a handler may change the clip's events. However long the step, it passes the end once.
  std::vector<AnimationEvent> passed;
  // Covers `from` up to but not including `to`, so an event on the border comes once, in the next
  // step. A looping 1 s clip stepped from 0.9 by 0.3 reports events from 0.9 on, then those before
  // 0.2.
  for (const AnimationEvent& event : clip_->Events())
    if (event.time >= from && (ended || event.time < to)) passed.push_back(event);
  for (const AnimationEvent& event : clip_->Events())
    if (ended && loop_ && event.time < time_) passed.push_back(event);

  const unsigned play = plays_;
  Pose();
  for (const AnimationEvent& event : passed)
    if (onEvent && play == plays_) onEvent(event);
  return ended && play == plays_;
}

void ClipPlayer::Pose() const {
  // Activating a node runs its components, which may start another clip.
  const unsigned play = plays_;
  for (std::size_t i = 0; play == plays_ && i < properties_.size(); ++i)
    properties_[i].Set(clip_->Curves()[i].Evaluate(time_));
}

void ClipPlayer::Release() {
  // The list is emptied first, so a nested release doesn't restore the same properties again.
  for (const AnimatedProperty& property : std::exchange(properties_, {})) property.Restore();
}

}  // namespace engine
