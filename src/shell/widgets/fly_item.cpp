/*
 * Flies the node along a Bezier path in 0.6 s, by Fly2D in the parent's space or by Fly in world
 * space. Both go through TakeOff, which resets the item, and then Follow, which frees and hides it
 * on arrival.
 */
#include "shell/widgets/fly_item.h"

#include "engine/scene_object.h"
#include "foundation/scene/tween_extend.h"

namespace shell {
namespace {

using foundation::TweenExtend;

constexpr float kFlightSeconds = 0.6f;
constexpr float kDip = 100;
constexpr float kArrivalScale = 0.4f;

}  // namespace

void FlyItem::Fly2D(engine::SceneObject* parent, glm::vec3 start, glm::vec3 end, std::function<void()> callback) {
  TakeOff(parent);
  Object().SetAsLastSibling();
  Object().GetTransform().SetLocalPosition(start);
  // Both middle control points lie 100 below the start: from y 300 the path bends towards 200
  // before it turns to the end.
  const float low = start.y - kDip;
  Follow(TweenExtend::DOLocalBezier(&Object(), kFlightSeconds, start, {start.x, low, 0},
                                    {(start.x + end.x) / 2, low, 0}, {end.x, end.y, 0}),
         std::move(callback));
}

void FlyItem::Fly(engine::SceneObject* parent, glm::vec3 start, glm::vec3 end, std::function<void()> callback) {
  TakeOff(parent);
  Object().GetTransform().SetWorldPosition(start);
  shrink_ = engine::tween::Scale(&Object(), kArrivalScale, kFlightSeconds);
  Follow(TweenExtend::DOBezier(&Object(), kFlightSeconds, start, {start.x, start.y, start.z - 1},
                               {end.x, start.y, start.z - 1}, end),
         std::move(callback));
}

void FlyItem::TakeOff(engine::SceneObject* parent) {
  KillTweens();
  engine::Transform& transform = Object().GetTransform();
  // Fly leaves the node at 0.4 of its size, so the scale is remembered once and restored before
  // each flight.
  if (!restScale_) restScale_ = transform.LocalScale();
  transform.SetLocalScale(*restScale_);
  isFree = false;
  Object().SetParent(parent);
  Object().SetActive(true);
}

void FlyItem::Follow(const engine::Tween& path, std::function<void()> callback) {
  move_ = path.OnComplete([this, callback = std::move(callback)] {
    // The item is freed and hidden before the callback, so hiding can't undo what the callback
    // does with it.
    isFree = true;
    Object().SetActive(false);
    if (callback) callback();
  });
}

void FlyItem::KillTweens() const {
  move_.Kill();
  shrink_.Kill();
}

}  // namespace shell
