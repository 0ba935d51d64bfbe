#pragma once
// Components that play one tween on their node and kill it when deactivated.
#include <glm/vec3.hpp>

#include "engine/component.h"
#include "engine/tween/tween.h"

namespace shell {

class TweenComponent : public engine::Component {
 public:
  void OnDeactivated() override { tween_.Kill(); }

 protected:
  void Play(const engine::Tween& tween) { std::exchange(tween_, tween).Kill(); }

 private:
  engine::Tween tween_;
};

// Fades the node's canvas group once, when started.
class TweenFade final : public TweenComponent {
 public:
  float fDelay = 0.3f;  // the duration
  float fAlphaStart = 0;
  float fAlphaEnd = 1;

  void OnStarted() override;
};

// Spins the node while it is active.
class TweenRotate final : public TweenComponent {
 public:
  glm::vec3 vRotate{0, 0, -360};
  float fDelay = 3;  // the duration of one turn

  void OnActivated() override;
};

// Pops the node in with a slight overshoot on each activation; looped, a heartbeat.
class TweenScale final : public TweenComponent {
 public:
  float fStart = 0;
  float fEnd = 1;
  float fDelay = 0.3f;  // the duration of each of the two steps
  float fWait = 0.3f;   // between loops
  bool bLoop = false;

  void OnActivated() override;
};

}  // namespace shell
