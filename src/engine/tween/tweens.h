#pragma once
// Makes tweens:  tween::Scale(node, 1.2f, 0.1).SetEase(Ease::OutBack).OnComplete(...);
// A tween of a property reads its start value when it begins, after any delay.
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>

#include <glm/vec3.hpp>

#include "engine/color.h"
#include "engine/tween/tween.h"

namespace engine {
class SceneObject;
}

namespace engine::tween {

// The general form: begin runs when the tween begins and answers what to do at each eased progress.
Tween Make(double duration, std::function<ValueTimeline::Step()> begin);

// Integers round to nearest; progress 1 gives exactly the end value.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
  if (progress == 1) return to;
  if constexpr (std::is_integral_v<T>)
    return static_cast<T>(std::llrint(from + (static_cast<double>(to) - from) * progress));
  else
    return from + (to - from) * progress;
}

// Any number, vector or Color behind a getter and a setter.
template <class T, class Getter, class Setter>
Tween To(Getter get, Setter set, T end, double duration) {
  return Make(duration, [=]() -> ValueTimeline::Step {
    return [set, end, from = static_cast<T>(get())](float progress) mutable { set(Interpolate(from, end, progress)); };
  });
}

template <class T, class Setter>
Tween Value(T from, T end, double duration, Setter set) {
  return To([from] { return from; }, std::move(set), end, duration);
}

// Anything with GetColor() and SetColor(Color) that a Handle can point at; it is the target.
template <class T>
Tween ColorTo(T* tinted, Color end, double duration) {
  return To([=] { return tinted->GetColor(); }, [=](Color c) { tinted->SetColor(c); }, end, duration).SetTarget(tinted);
}
template <class T>
Tween AlphaTo(T* tinted, float end, double duration) {
  const auto set = [=](float alpha) { tinted->SetColor(tinted->GetColor().WithAlpha(alpha)); };
  return To([=] { return tinted->GetColor().a; }, set, end, duration).SetTarget(tinted);
}

Sequence MakeSequence(const Lifetimed* target = nullptr);
Tween DelayedCall(double seconds, Tween::Callback callback, const Lifetimed* target = nullptr);

// Transform tweens; the node is their target. A null node gives an empty handle.
Tween Move(SceneObject* node, glm::vec3 end, double duration);
Tween MoveX(SceneObject* node, float end, double duration);
Tween MoveY(SceneObject* node, float end, double duration);
Tween LocalMove(SceneObject* node, glm::vec3 end, double duration);
Tween LocalMoveX(SceneObject* node, float end, double duration);
Tween LocalMoveY(SceneObject* node, float end, double duration);
Tween LocalMoveZ(SceneObject* node, float end, double duration);
Tween Scale(SceneObject* node, glm::vec3 end, double duration);
Tween Scale(SceneObject* node, float end, double duration);
Tween ScaleX(SceneObject* node, float end, double duration);
Tween ScaleY(SceneObject* node, float end, double duration);

// Shortest turns the short way round; Beyond360 runs the Euler angles to the values given.
enum class RotateMode { Shortest, Beyond360 };
Tween LocalRotate(SceneObject* node, glm::vec3 endDegrees, double duration, RotateMode mode = RotateMode::Shortest);

// Each returns how many it killed. Tweens inside a sequence end only with their sequence.
int Kill(const std::string& id, bool complete = false);
int Kill(const Lifetimed* target, bool complete = false);

}  // namespace engine::tween
