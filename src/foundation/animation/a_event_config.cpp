/*
 * Attaches callbacks to frames of an animator's clip. SetTarget obtains the shared record from
 * A_EventHandler and wraps it in a config object; ConfigProcess then lists the callback in that
 * record and has the handler place a clip event for the frame. Several configs for the same
 * animator and clip work on the same record.
 */
#include "foundation/animation/a_event_config.h"

#include <algorithm>

#include "engine/log.h"
#include "foundation/animation/callback_listener.h"
#include "foundation/text/format.h"

namespace foundation {
namespace {

using engine::Animator;

std::shared_ptr<A_EventInfo> Listen(Animator* animator, const std::string& clipName) {
  auto info = A_EventHandler::Handler().GenerAnimationInfo(animator, clipName);
  // A record exists only if the animator was not null, so this test also guards the dereference.
  if (info) animator->Object().GetOrAddComponent<CallbackListener>();
  return info;
}

}  // namespace

Animator* BaseEventConfig::SetParms(std::string text, int integer, float real, std::any object) {
  // Parameters need an event on the configured frame; keyFrame_ is the one last passed to
  // ConfigProcess, for instance 0 after OnStart.
  if (!info_ || !info_->frameEventPairs.contains(keyFrame_)) return GetAnimator();
  engine::AnimationEvent& event = info_->frameEventPairs.at(keyFrame_);
  event.stringParameter = std::move(text);
  event.intParameter = integer;
  event.floatParameter = real;
  event.objectParameter = std::move(object);
  // The edit so far is only in the record; signing the events again brings it to the clip.
  return ResignEvent();
}

Animator* BaseEventConfig::SetBool(engine::ParameterId id, bool value) {
  if (GetAnimator()) GetAnimator()->SetBool(id, value);
  return GetAnimator();
}

Animator* BaseEventConfig::SetFloat(engine::ParameterId id, float value, float dampTime, float deltaTime) {
  if (GetAnimator()) GetAnimator()->SetFloat(id, value, dampTime, deltaTime);
  return GetAnimator();
}

Animator* BaseEventConfig::SetTrigger(engine::ParameterId id) {
  if (GetAnimator()) GetAnimator()->SetTrigger(id);
  return GetAnimator();
}

Animator* BaseEventConfig::ConfigProcess(int frame, const FrameCallback& callback) {
  // An empty callback registers nothing, yet the animator is still returned. Past this line info_
  // cannot be null, since GetAnimator needs it.
  if (!GetAnimator() || !callback) return GetAnimator();
  keyFrame_ = frame;
  auto& callbacks = info_->frameCallBackPairs[frame];
  if (std::ranges::find(callbacks, callback) == callbacks.end()) {
    callbacks.push_back(callback);
  } else {
    engine::Log::Warning(Format("Frame {0} of the clip \"{1}\" already calls {2}", frame, info_->animationClip->Name(),
                                callback.OperationName()));
  }
  // One clip event serves all callbacks of a frame, so only the first callback places it.
  if (!info_->frameEventPairs.contains(frame)) A_EventHandler::GenerAnimationEvent(*info_, frame);
  return GetAnimator();
}

Animator* BaseEventConfig::ResignEvent() {
  if (!GetAnimator()) return nullptr;
  // Cleared first, or the events already on the clip would be added a second time.
  info_->animationClip->ClearEvents();
  for (const auto& [frame, event] : info_->frameEventPairs) info_->animationClip->AddEvent(event);
  GetAnimator()->Rebind();
  return GetAnimator();
}

A_EventConfig_A A_EventExtend::SetTarget(Animator* animator, const std::string& clipName) {
  return A_EventConfig_A(Listen(animator, clipName));
}

A_EventConfig_B A_EventExtend::SetTarget(Animator* animator, const std::string& clipName, int frame) {
  return A_EventConfig_B(Listen(animator, clipName), frame);
}

}  // namespace foundation
