/*
 * Runs a small state machine on top of a clip player. Play looks a state up by name and starts its
 * clip. Each late frame first tries the transitions that depend on parameters, then steps the
 * clip, delivers its events and, if the clip ended, tries the transitions that wait for that.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // Stopping puts the nodes back before the new controller's default state can pose them.
  player_.Stop();
  state_.clear();
  controller_ = std::move(controller);
  playedSinceDeactivation_ = false;
  if (IsActive()) OnActivated();
}

void Animator::AddState(const AnimationClip& clip) {
  // The clip is copied, so later changes to the caller's clip don't reach the state. The
  // controller itself is shared: other animators that hold it get the state too.
  EditController().states.push_back({clip.Name(), std::make_shared<AnimationClip>(clip)});
}

void Animator::AddDefaultState(const AnimationClip& clip) {
  AddState(clip);
  controller_->defaultState = clip.Name();
  if (IsActive()) OnActivated();
}

void Animator::AddTransition(AnimatorController::Transition transition) {
  EditController().transitions.push_back(std::move(transition));
}

void Animator::Play(std::string_view state, float normalizedTime) {
  for (std::size_t i = 0; controller_ && i < controller_->states.size(); ++i) {
    const auto& [name, clip] = controller_->states[i];
    if (name != state) continue;
    // Set before Start, which poses nodes and may thereby run code that looks at or changes this
    // animator.
    state_ = name;
    playedSinceDeactivation_ = true;
    player_.Start(Object(), clip, clip->Loops(), std::clamp(normalizedTime, 0.f, 1.f) * clip->Length());
    return;
  }
  Log::Error("the animator of " + Object().Path() + " has no state '" + std::string(state) + "'");
}

void Animator::SetFloat(ParameterId id, float value, float dampTime, float deltaTime) {
  // Closes the same share of the gap per unit of time at any frame rate: from 0 towards 10, with
  // both times 0.1, it keeps exp(-1) = 0.37 of the gap and gives about 6.3.
  SetFloat(id, dampTime > 0 ? std::lerp(value, GetFloat(id), std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(ParameterId id) const {
  const auto parameter = parameters_.find(id.value);
  return parameter == parameters_.end() ? 0 : parameter->second.value;
}

void Animator::AddEventHandler(std::string functionName, const Lifetimed* owner, ClipPlayer::EventHandler handler) {
  receivers_.push_back({std::move(functionName), (owner ? owner : this)->LifetimeToken(), std::move(handler)});
}

void Animator::OnActivated() {
  if (!playedSinceDeactivation_ && controller_ && !controller_->defaultState.empty()) Play(controller_->defaultState);
}

void Animator::OnLateFrame() {
  TakeTransition(false);
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  if (player_.Step(deltaTime, [this](const AnimationEvent& event) { Deliver(event); })) TakeTransition(true);
}

AnimatorController& Animator::EditController() {
  if (!controller_) controller_ = std::make_shared<AnimatorController>();
  return *controller_;
}

void Animator::TakeTransition(bool clipEnded) {
  if (!controller_ || Destroyed()) return;
  for (const auto& transition : controller_->transitions) {
    if (!transition.from.empty() && transition.from != state_) continue;
    // Lets through transitions without a parameter only at a clip's end, and those with one only
    // before the step.
    if (transition.parameter.empty() != clipEnded) continue;
    if (!clipEnded) {
      // Makes a missing parameter with value 0, so an unset flag counts as clear.
      Parameter& parameter = parameters_[StringToHash(transition.parameter)];
      if ((parameter.value != 0) != transition.whenSet) continue;
      if (!parameter.trigger && transition.to == state_) continue;  // a flag would restart it every frame
      // A trigger is used up by the transition it causes; until then it stays set, across states
      // too.
      if (parameter.trigger) parameter = {};
    }
    return Play(transition.to);
  }
}

void Animator::Deliver(const AnimationEvent& event) {
  bool handled = false;
  // Iterates over a copy, as a handler may add receivers or destroy the animator.
  for (const Receiver& receiver : std::vector(receivers_)) {
    if (Destroyed()) return;
    if (receiver.functionName != event.functionName || !receiver.owner->alive) continue;
    handled = true;
    receiver.handler(event);
  }
  if (!handled && event.requireReceiver)
    Log::Error("the animation event '" + event.functionName + "' of " + Object().Path() + " has no receiver");
}

}  // namespace engine
