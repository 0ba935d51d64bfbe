#pragma once
// Plays a clip and destroys its object at the clip's last frame.
#include <string>

#include "engine/animation/animator.h"

namespace foundation {

class PlayAndDestroy : public engine::Component {
 public:
  void Play(const std::string& clipName);
  void OnCreated() override;

  // That of its own object unless set.
  engine::Handle<engine::Animator> animator;

 private:
  void OnEventFinish(const engine::AnimationEvent& event);
};

}  // namespace foundation
