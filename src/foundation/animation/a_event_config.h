#pragma once
// Runs callbacks at frames of an animator's clip:
//
//   A_EventExtend::SetTarget(animator, "open").OnCompleted({this, &Chest::OnOpened});
//   A_EventExtend::SetTarget(animator, "open", 12).OnProcess({this, &Chest::OnLidUp});
#include <any>
#include <memory>
#include <string>

#include "foundation/animation/a_event_handler.h"

namespace foundation {

// Without a record (the clip was not found) nothing is registered and every answer is null.
class BaseEventConfig {
 public:
  explicit BaseEventConfig(std::shared_ptr<A_EventInfo> info, int keyFrame = -1)
      : info_(std::move(info)), keyFrame_(keyFrame) {}

  // Gives the configured frame's clip event its parameters.
  engine::Animator* SetParms(std::string text, int integer = 0, float real = 0, std::any object = {});
  engine::Animator* SetBool(engine::ParameterId id, bool value);
  engine::Animator* SetFloat(engine::ParameterId id, float value, float dampTime = 0, float deltaTime = 0);
  engine::Animator* SetTrigger(engine::ParameterId id);

  engine::Animator* ConfigProcess(int frame, const FrameCallback& callback);
  // Leaves only this record's events on the clip.
  engine::Animator* ResignEvent();

 protected:
  engine::Animator* GetAnimator() const { return info_ ? info_->animator.Get() : nullptr; }

  std::shared_ptr<A_EventInfo> info_;
  int keyFrame_;
};

// The first and the last frame.
class A_EventConfig_A : public BaseEventConfig {
 public:
  using BaseEventConfig::BaseEventConfig;
  A_EventConfig_A* OnStart(const FrameCallback& callback) { return ConfigProcess(0, callback) ? this : nullptr; }
  A_EventConfig_A* OnCompleted(const FrameCallback& callback) {
    return info_ && ConfigProcess(info_->totalFrames, callback) ? this : nullptr;
  }
};

// One given frame.
class A_EventConfig_B : public BaseEventConfig {
 public:
  using BaseEventConfig::BaseEventConfig;
  A_EventConfig_B* OnProcess(const FrameCallback& callback) {
    return ConfigProcess(keyFrame_, callback) ? this : nullptr;
  }
};

class A_EventExtend {
 public:
  static A_EventConfig_A SetTarget(engine::Animator* animator, const std::string& clipName);
  static A_EventConfig_B SetTarget(engine::Animator* animator, const std::string& clipName, int frame);
};

}  // namespace foundation
