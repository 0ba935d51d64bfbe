/*
 * The factories all end in Make(), which registers a timeline with the player and returns a weak
 * handle to it. Transform tweens combine a Channel, the getter and setter of one property, with
 * either the whole vector or a single axis. Start values are read when a tween begins, not when it
 * is made. The kill functions turn an id or a target into a predicate and let the player search
 * its list.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/tween/tween_player.h"

namespace engine::tween {
namespace {

// A vector property of a transform.
struct Channel {
  glm::vec3 (*get)(const Transform&);
  void (Transform::*set)(const glm::vec3&);
};
constexpr Channel kWorld{[](const Transform& t) { return t.WorldPosition(); }, &Transform::SetWorldPosition};
constexpr Channel kLocal{[](const Transform& t) -> glm::vec3 { return t.LocalPosition(); },
                         &Transform::SetLocalPosition};
constexpr Channel kScale{[](const Transform& t) -> glm::vec3 { return t.LocalScale(); }, &Transform::SetLocalScale};

// The lambdas keep a raw node pointer. Making the node the target is what stops the tween once the
// node is destroyed, so SetTarget() must stay.
Tween Whole(SceneObject* node, Channel channel, glm::vec3 end, double duration) {
  if (!node) return {};
  const auto get = [=] { return channel.get(node->GetTransform()); };
  const auto set = [=](const glm::vec3& value) { (node->GetTransform().*channel.set)(value); };
  return To(get, set, end, duration).SetTarget(node);
}

Tween Axis(SceneObject* node, Channel channel, int axis, float end, double duration) {
  if (!node) return {};
  const auto get = [=] { return channel.get(node->GetTransform())[axis]; };
  const auto set = [=](float value) {
    // The vector is read again at each step so that the other axes keep what others wrote, which
    // lets MoveX and MoveY run together on one node. Moving x from 1 to 5 on (1, 2, 3) gives (3,
    // 2, 3) at progress 0.5.
    glm::vec3 whole = channel.get(node->GetTransform());
    whole[axis] = value;
    (node->GetTransform().*channel.set)(whole);
  };
  return To(get, set, end, duration).SetTarget(node);
}

int KillWhere(const std::function<bool(const Timeline&)>& matches, bool complete) {
  auto* player = FindService<TweenPlayer>();
  // Without a player there is nothing to kill, so the answer is 0.
  return player ? player->KillWhere(matches, complete) : 0;
}

}  // namespace

Tween Make(double duration, std::function<ValueTimeline::Step()> begin) {
  const auto timeline = std::make_shared<ValueTimeline>(std::move(begin));
  // A negative duration becomes zero.
  timeline->duration = std::max(duration, 0.0);
  // The player's reference is the one that outlives this function; without it the returned handle
  // would be empty at once.
  Service<TweenPlayer>().Add(timeline);
  return Tween(timeline);
}

Sequence MakeSequence(const Lifetimed* target) {
  const auto timeline = std::make_shared<SequenceTimeline>();
  Service<TweenPlayer>().Add(timeline);
  const Sequence sequence(timeline);
  // SetTarget() returns a plain Tween, so the sequence is kept in a variable and returned itself.
  // A null target changes nothing.
  sequence.SetTarget(target);
  return sequence;
}

Tween DelayedCall(double seconds, Tween::Callback callback, const Lifetimed* target) {
  // An empty begin function leaves the timeline without a step, so it only lets time pass until
  // onComplete.
  return Make(seconds, {}).OnComplete(std::move(callback)).SetTarget(target);
}

Tween Move(SceneObject* node, glm::vec3 end, double duration) { return Whole(node, kWorld, end, duration); }
Tween MoveX(SceneObject* node, float end, double duration) { return Axis(node, kWorld, 0, end, duration); }
Tween MoveY(SceneObject* node, float end, double duration) { return Axis(node, kWorld, 1, end, duration); }
Tween LocalMove(SceneObject* node, glm::vec3 end, double duration) { return Whole(node, kLocal, end, duration); }
Tween LocalMoveX(SceneObject* node, float end, double duration) { return Axis(node, kLocal, 0, end, duration); }
Tween LocalMoveY(SceneObject* node, float end, double duration) { return Axis(node, kLocal, 1, end, duration); }
Tween LocalMoveZ(SceneObject* node, float end, double duration) { return Axis(node, kLocal, 2, end, duration); }
Tween Scale(SceneObject* node, glm::vec3 end, double duration) { return Whole(node, kScale, end, duration); }
// Uses the same end value for all three axes.
Tween Scale(SceneObject* node, float end, double duration) { return Scale(node, glm::vec3(end), duration); }
Tween ScaleX(SceneObject* node, float end, double duration) { return Axis(node, kScale, 0, end, duration); }
Tween ScaleY(SceneObject* node, float end, double duration) { return Axis(node, kScale, 1, end, duration); }

Tween LocalRotate(SceneObject* node, glm::vec3 endDegrees, double duration, RotateMode mode) {
  if (!node) return {};
  const auto begin = [=]() -> ValueTimeline::Step {
    // Read inside begin, so the turn starts from the angles the node has after any delay.
    const glm::vec3 from = node->GetTransform().LocalEulerAngles();
    glm::vec3 turn = endDegrees - from;
    // The remainder brings each turn into -180 to 180 degrees. From 350 to 10 the difference is
    // -340, which becomes 20, so the angle runs up to 370, the same direction as 10. Beyond360
    // would keep -340 and turn back the long way.
    if (mode == RotateMode::Shortest)
      for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.f);
    return [=](float progress) { node->GetTransform().SetLocalEulerAngles(from + turn * progress); };
  };
  return Make(duration, begin).SetTarget(node);
}

int Kill(const std::string& id, bool complete) {
  // Tweens without an id hold an empty one, so an empty argument would match all of them.
  return id.empty() ? 0 : KillWhere([&](const Timeline& t) { return t.id == id; }, complete);
}

int Kill(const Lifetimed* target, bool complete) {
  if (!target) return 0;
  // The token is taken once, before any callback runs, so the predicate never touches the target
  // again, even if a completion callback destroys it.
  return KillWhere([token = target->LifetimeToken()](const Timeline& t) { return t.target == token; }, complete);
}

}  // namespace engine::tween
