#pragma once
// The frame callbacks of every (animator, clip) pair, and the clip events that lead to them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "foundation/delegate.h"

namespace foundation {

using FrameCallback = Delegate<void(const engine::AnimationEvent&)>;

struct A_EventInfo {
  engine::Handle<engine::Animator> animator;
  std::shared_ptr<engine::AnimationClip> animationClip;
  int totalFrames = 0;
  std::map<int, std::vector<FrameCallback>> frameCallBackPairs;
  std::map<int, engine::AnimationEvent> frameEventPairs;
};

class A_EventHandler {
 public:
  // The function name of every clip event placed here.
  static constexpr const char* func = "OnClipEvent";

  static A_EventHandler& Handler();

  // Null, and logged, when the animator has no such clip.
  std::shared_ptr<A_EventInfo> GenerAnimationInfo(engine::Animator* animator, const std::string& clipName);
  static std::shared_ptr<engine::AnimationClip> GetAnimationClip(const engine::Animator* animator,
                                                                 const std::string& name);
  std::shared_ptr<A_EventInfo> GetEventInfo(engine::Animator* animator, std::shared_ptr<engine::AnimationClip> clip);
  // Places the clip event of a frame.
  static void GenerAnimationEvent(A_EventInfo& info, int frame);
  // In order of registration.
  std::vector<FrameCallback> GetAction(const engine::Animator* animator, const engine::AnimationClip* clip,
                                       int frame) const;
  // Forgets every record and removes all events from their clips.
  void Clear();

 private:
  std::shared_ptr<A_EventInfo> Find(const engine::Animator* animator, const engine::AnimationClip* clip) const;

  std::vector<std::shared_ptr<A_EventInfo>> eventContainer_;
};

}  // namespace foundation
