#pragma once
// The dialog animations and small tween helpers. A tween with an owner ends when the owner is destroyed.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace shell {

class TweenMgr {
 public:
  // 0.3 s each; the node takes no input meanwhile. Only the y of `orign` is used.
  static engine::Sequence DialogIn(engine::SceneObject* tf, glm::vec2 orign);
  static engine::Sequence DialogOut(engine::SceneObject* tf, glm::vec2 orign);

  static void OwnKill(const engine::Tween& tw) { tw.Kill(); }
  static engine::Tween DelayCall(float delay, std::function<void()> callback, const engine::Lifetimed* owner = nullptr);
  // Counts over `delay` seconds. The whole-number form reports a value only when it has changed.
  static engine::Tween NumberTo(float delay, int n_start, int n_end, std::function<void(int)> callback,
                                const engine::Lifetimed* owner = nullptr);
  static engine::Tween NumberTo(float delay, float f_start, float f_end, std::function<void(float)> callback,
                                const engine::Lifetimed* owner = nullptr);
  // Fades the node's canvas group, which is added when missing.
  static engine::Tween FadeGroup(engine::SceneObject* node, float alpha, double duration);
};

}  // namespace shell
