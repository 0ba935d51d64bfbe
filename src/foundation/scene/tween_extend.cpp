/*
 * Builds tweens whose step functions write a position or a label text. The curve overloads funnel
 * into one helper that differs just in the transform setter it is given, local or world. The step
 * functions hold raw pointers, so the tweens are bound to the object they write to. A null node or
 * label gives an empty tween.
 */
#include "foundation/scene/tween_extend.h"

#include <optional>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/scene/m_bezier.h"

namespace foundation {
namespace {

using engine::Transform;
using engine::Tween;

// `place` is the setter called on each step, which decides whether the points are read as local or
// world positions.
Tween MoveAlong(engine::SceneObject* node, float duration, std::vector<glm::vec3> points,
                void (Transform::*place)(const glm::vec3&)) {
  if (!node) return {};
  if (points.size() < 3) {
    engine::Log::Error("A curved move of " + node->Path() + " needs at least 3 points");
    return {};
  }
  // The step owns the points, because it runs long after this call has returned. Exactly four
  // points select the cubic form; with five, the last two are ignored.
  const auto step = [node, place, p = std::move(points)](float t) {
    (node->GetTransform().*place)(p.size() == 4 ? MBezier::GetPoint(t, p[0], p[1], p[2], p[3])
                                                : MBezier::GetPoint(t, p[0], p[1], p[2]));
  };
  return engine::tween::Value(0.f, 1.f, duration, step).SetTarget(node);
}

}  // namespace

Tween TweenExtend::DOLocalBezier(Node node, float duration, std::vector<Point> points) {
  return MoveAlong(node, duration, std::move(points), &Transform::SetLocalPosition);
}

Tween TweenExtend::DOBezier(Node node, float duration, std::vector<Point> points) {
  return MoveAlong(node, duration, std::move(points), &Transform::SetWorldPosition);
}

Tween TweenExtend::DOLocalBezier(Node node, float duration, Point p1, Point p2, Point p3) {
  return DOLocalBezier(node, duration, {p1, p2, p3});
}

Tween TweenExtend::DOLocalBezier(Node node, float duration, Point p1, Point p2, Point p3, Point p4) {
  return DOLocalBezier(node, duration, {p1, p2, p3, p4});
}

Tween TweenExtend::DOBezier(Node node, float duration, Point p1, Point p2, Point p3) {
  return DOBezier(node, duration, {p1, p2, p3});
}

Tween TweenExtend::DOBezier(Node node, float duration, Point p1, Point p2, Point p3, Point p4) {
  return DOBezier(node, duration, {p1, p2, p3, p4});
}

// The points are world positions, as the move goes through DOBezier. The completion handler copies
// the node, the values and the callback, so the caller need not keep them; an empty callback is
// skipped.
Tween TweenExtend::DOLocalBezierWorldPosition(Node node, float duration, Point p1, Point p2, Point p3,
                                              std::vector<int> carriedValues,
                                              std::function<void(Node, const std::vector<int>&)> completed) {
  return DOBezier(node, duration, p1, p2, p3).OnComplete([=] {
    if (completed) completed(node, carriedValues);
  });
}

Tween TweenExtend::DelayCall(const engine::Lifetimed* target, float delay, std::function<void()> callback) {
  return engine::tween::DelayedCall(delay, std::move(callback), target);
}

Tween TweenExtend::DOCounter(engine::Text* target, int start, int end, float duration,
                             std::function<std::string(int)> textOf) {
  if (!target) return {};
  // `written` starts empty, so the first value is written even if it is 0. Steps giving 0, 0, 1,
  // 1, 2 set the text three times. The lambda is mutable because it updates this memory between
  // steps.
  const auto write = [target, textOf = std::move(textOf), written = std::optional<int>()](int value) mutable {
    if (std::exchange(written, value) != value) target->SetText(textOf(value));
  };
  return engine::tween::Value(start, end, duration, write).SetEase(engine::Ease::Linear).SetTarget(target);
}

}  // namespace foundation
