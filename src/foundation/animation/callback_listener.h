#pragma once
// Turns the clip events of its object's animator into the registered frame callbacks.
#include "engine/animation/animator.h"

namespace foundation {

class CallbackListener : public engine::Component {
 public:
  void OnCreated() override;

 private:
  void OnClipEvent(const engine::AnimationEvent& event) const;

  engine::Handle<engine::Animator> animator_;
};

}  // namespace foundation
