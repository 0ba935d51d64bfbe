/*
 * Registers the finish callback before playback starts; that callback destroys this component's
 * own object, even when the animator belongs to another.
 */
#include "foundation/animation/play_and_destroy.h"

#include "engine/engine.h"
#include "foundation/animation/a_event_config.h"

namespace foundation {

void PlayAndDestroy::Play(const std::string& clipName) {
  A_EventExtend::SetTarget(animator.Get(), clipName).OnCompleted({this, &PlayAndDestroy::OnEventFinish});
  if (animator) animator->Play(clipName);
}

void PlayAndDestroy::OnCreated() {
  // An animator assigned beforehand is kept.
  if (!animator) animator = Object().GetComponent<engine::Animator>();
}

void PlayAndDestroy::OnEventFinish(const engine::AnimationEvent&) { Owner().Destroy(&Object()); }

}  // namespace foundation
