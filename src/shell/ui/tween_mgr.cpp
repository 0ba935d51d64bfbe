/*
 * Builds the shared tweens: dialog entry and exit, delayed calls, number counters and group fades.
 * Both dialog moves go through BeginDialogMove, which sets the start state and blocks input, and
 * EndDialogMove, which gives input back as the last step.
 */
#include "shell/ui/tween_mgr.h"

#include <optional>
#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace shell {
namespace {

namespace tween = engine::tween;

constexpr float kAway = 200;      // above the resting place
constexpr float kOvershoot = 10;  // below it
constexpr double kTravelTime = 0.2, kSettleTime = 0.1;

// Puts the node at its start and gives the empty sequence that runs while it takes no input.
engine::Sequence BeginDialogMove(engine::SceneObject* tf, float y, float alpha) {
  // The move needs this group for input and alpha, and it is also what the sequence is made on.
  // The node keeps its x, while its z becomes 0.
  auto* group = tf->GetOrAddComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  group->SetAlpha(alpha);
  tf->GetTransform().SetLocalPosition({tf->GetTransform().LocalPosition().x, y, 0});
  return tween::MakeSequence(group);
}

engine::Sequence EndDialogMove(engine::SceneObject* tf, const engine::Sequence& sequence) {
  // The group exists by now because BeginDialogMove ran while the sequence argument was being
  // built.
  return sequence.AppendCallback([group = tf->GetComponent<engine::CanvasGroup>()] { group->SetInteractable(true); });
}

}  // namespace

engine::Sequence TweenMgr::DialogIn(engine::SceneObject* tf, glm::vec2 orign) {
  // For a resting y of 0 the dialog starts at 200, fades in while dropping to -10 in 0.2 seconds,
  // then settles at 0 in another 0.1. Join runs the move alongside the fade appended before it.
  return EndDialogMove(tf, BeginDialogMove(tf, orign.y + kAway, 0)
                               .Append(FadeGroup(tf, 1, kTravelTime))
                               .Join(tween::LocalMoveY(tf, orign.y - kOvershoot, kTravelTime))
                               .Append(tween::LocalMoveY(tf, orign.y, kSettleTime)));
}

engine::Sequence TweenMgr::DialogOut(engine::SceneObject* tf, glm::vec2 orign) {
  // The entry in reverse: from 0 down to -10 in 0.1 seconds, then up to 200 while fading out in
  // 0.2.
  return EndDialogMove(tf, BeginDialogMove(tf, orign.y, 1)
                               .Append(tween::LocalMoveY(tf, orign.y - kOvershoot, kSettleTime))
                               .Append(FadeGroup(tf, 0, kTravelTime))
                               .Join(tween::LocalMoveY(tf, orign.y + kAway, kTravelTime)));
}

engine::Tween TweenMgr::DelayCall(float delay, std::function<void()> callback, const engine::Lifetimed* owner) {
  return tween::DelayedCall(delay, std::move(callback), owner);
}

engine::Tween TweenMgr::NumberTo(float delay, int n_start, int n_end, std::function<void(int)> callback,
                                 const engine::Lifetimed* owner) {
  auto report = [callback = std::move(callback), last = std::optional<int>()](int value) mutable {
    // Repeated values are dropped: 0, 0, 1, 1, 2 reports 0, 1, 2. The empty start value differs
    // from every number, so the first one is reported.
    if (std::exchange(last, value) != value && callback) callback(value);
  };
  return tween::Value(n_start, n_end, delay, std::move(report)).SetTarget(owner);
}

engine::Tween TweenMgr::NumberTo(float delay, float f_start, float f_end, std::function<void(float)> callback,
                                 const engine::Lifetimed* owner) {
  auto report = [callback = std::move(callback)](float value) {
    if (callback) callback(value);
  };
  return tween::Value(f_start, f_end, delay, std::move(report)).SetTarget(owner);
}

engine::Tween TweenMgr::FadeGroup(engine::SceneObject* node, float alpha, double duration) {
  // The group is the tween's target as well as what both lambdas read and write. The fade starts
  // from the group's present alpha, not from a fixed one.
  auto* group = node->GetOrAddComponent<engine::CanvasGroup>();
  return tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration)
      .SetTarget(group);
}

}  // namespace shell
