/*
 * Keeps one record for each pair of animator and clip, with the events and callbacks of its
 * frames. GenerAnimationInfo finds the clip by name and then finds or creates the record,
 * GenerAnimationEvent places an event on the clip, and GetAction looks up the callbacks of a
 * frame. Failures are logged and answered with null or an empty list.
 */
#include "foundation/animation/a_event_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/services.h"
#include "foundation/text/format.h"

namespace foundation {

using engine::AnimationClip;
using engine::Animator;
using engine::Log;

A_EventHandler& A_EventHandler::Handler() { return engine::Service<A_EventHandler>(); }

std::shared_ptr<A_EventInfo> A_EventHandler::GenerAnimationInfo(Animator* animator, const std::string& clipName) {
  auto clip = GetAnimationClip(animator, clipName);
  return clip ? GetEventInfo(animator, std::move(clip)) : nullptr;
}

std::shared_ptr<AnimationClip> A_EventHandler::GetAnimationClip(const Animator* animator, const std::string& name) {
  if (!animator) {
    Log::Error(Format("No animator to look for the clip \"{0}\" in", name));
    return nullptr;
  }
  const std::string& owner = animator->Object().Name();
  if (!animator->Controller()) {
    Log::Error(Format("The animator of {0} has no controller", owner));
    return nullptr;
  }
  std::vector<std::shared_ptr<AnimationClip>> found;
  for (const auto& state : animator->Controller()->states)
    if (state.clip->Name() == name) found.push_back(state.clip);
  if (found.empty()) {
    Log::Error(Format("{0} has no clip \"{1}\"", owner, name));
    return nullptr;
  }
  if (found.size() > 1) Log::Warning(Format("{0} has {1} clips \"{2}\"; the first is used", owner, found.size(), name));
  return found.front();
}

std::shared_ptr<A_EventInfo> A_EventHandler::GetEventInfo(Animator* animator, std::shared_ptr<AnimationClip> clip) {
  if (auto info = Find(animator, clip.get())) return info;
  // Records whose animator is gone are dropped here, whenever a new record is about to be added.
  std::erase_if(eventContainer_, [](const auto& info) { return !info->animator; });
  // Rounding down keeps the last frame within the clip: 24 frames per second over 0.99 s is 23.76,
  // so 23.
  const int totalFrames = static_cast<int>(std::floor(clip->FrameRate() * clip->Length()));
  return eventContainer_.emplace_back(
      std::make_shared<A_EventInfo>(A_EventInfo{animator, std::move(clip), totalFrames, {}, {}}));
}

void A_EventHandler::GenerAnimationEvent(A_EventInfo& info, int frame) {
  if (!info.animator) return;
  AnimationClip& clip = *info.animationClip;
  const std::string where =
      Format("Frame {0} of the clip \"{1}\" of {2}", frame, clip.Name(), info.animator->Object().Name());
  // Both ends count: with totalFrames at 23, the frames 0 to 23 are accepted.
  if (frame < 0 || frame > info.totalFrames) return Log::Error(where + " does not exist");

  const float time = static_cast<float>(frame) / clip.FrameRate();
  // Times are compared exactly, which works for events placed here because the same frame and rate
  // give the same quotient: 12 / 30 each time.
  const auto placed = std::ranges::find(clip.Events(), time, &engine::AnimationEvent::time);
  if (placed != clip.Events().end()) {
    if (placed->functionName == func) {
      Log::Warning(where + " already has the callback");
      // The event is already on the clip but not in this record, so it is adopted; otherwise
      // ResignEvent would clear it without putting it back.
      info.frameEventPairs.emplace(frame, *placed);
      return;
    }
    Log::Warning(Format("{0} calls {1}, which will be replaced", where, placed->functionName));
  }
  const engine::AnimationEvent event{.time = time, .functionName = func, .requireReceiver = false};
  clip.AddEvent(event);
  info.frameEventPairs[frame] = event;
  info.animator->Rebind();
}

std::vector<FrameCallback> A_EventHandler::GetAction(const Animator* animator, const AnimationClip* clip,
                                                     int frame) const {
  const auto info = Find(animator, clip);
  if (!info || !info->frameCallBackPairs.contains(frame)) return {};
  // Returns a copy, so a callback that registers another one does not disturb the list being
  // walked.
  return info->frameCallBackPairs.at(frame);
}

void A_EventHandler::Clear() {
  // The container is emptied first. Config objects may still share these records, so each is also
  // blanked below; their GetAnimator then gives null and they do nothing more.
  for (const auto& info : std::exchange(eventContainer_, {})) {
    info->animationClip->ClearEvents();
    *info = {};
  }
}

std::shared_ptr<A_EventInfo> A_EventHandler::Find(const Animator* animator, const AnimationClip* clip) const {
  for (const auto& info : eventContainer_)
    if (info->animator.Get() == animator && info->animationClip.get() == clip) return info;
  return nullptr;
}

}  // namespace foundation
