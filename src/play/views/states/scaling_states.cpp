/*
 * Animates products that vanish or appear by scale. Each Enter restarts the timer and records or
 * sets the starting pose, and each Update derives the pose from the elapsed share of the duration,
 * then asks the view for the next state once the time is up.
 */
#include "play/views/states/scaling_states.h"

#include "puzzle/model/product.h"

namespace play {
namespace {

// A returning product takes this scale in the first part of its way, then shrinks to nothing.
constexpr glm::vec3 kBigLocalScale{0.5f};
constexpr float kToBigRatio = 0.1f;

}  // namespace

void ProductViewStateReturning::Enter() {
  const ProductPose pose = view_.Pose();
  startLocalPosition_ = pose.LocalPosition();
  startLocalRotation_ = pose.LocalRotation();
  startLocalScale_ = pose.LocalScale();
  endLocalPosition_ = OwnSlot();
  timer_.Restart();
}

void ProductViewStateReturning::Update(float deltaTime) {
  const float duration = view_.ViewConst().ProductReturningDuration;
  const float a = timer_.Advance(deltaTime, duration);
  const ProductPose pose = view_.Pose();
  pose.SetLocalPosition(glm::mix(startLocalPosition_, endLocalPosition_, a));
  pose.SetLocalRotation(glm::slerp(startLocalRotation_, ProductPose::kUpright, a));
  // From a start scale of 1, a = 0.05 gives 0.75; at a = 0.1 both branches meet at 0.5; a = 0.55
  // gives 0.5 * 0.45 / 0.9 = 0.25, and a = 1 gives 0.
  pose.SetLocalScale(a < kToBigRatio ? glm::mix(startLocalScale_, kBigLocalScale, a / kToBigRatio)
                                     : kBigLocalScale * ((1 - a) / (1 - kToBigRatio)));
  // Strictly greater, so a step that lands exactly on the duration still leaves the state running
  // in its end pose.
  if (timer_.Seconds() > duration) view_.SetState(ProductView::State::None);
}

void ProductViewStateReturnHide::Enter() {
  startLocalScale_ = view_.Pose().LocalScale();
  timer_.Restart();
  curves_ = MoveAnimationCurves::Load();
}

void ProductViewStateReturnHide::Update(float deltaTime) {
  const float t = timer_.Advance(deltaTime, view_.ViewConst().ProductReturnHideDuration);
  // Not clamped, unlike the curve of PushShow: values above 1 swell the product past its starting
  // scale.
  view_.Pose().SetLocalScale(startLocalScale_ * curves_->returnHideScaleCurve.Evaluate(t));
  if (t < 1) return;
  view_.HideObject();
  view_.Product()->ReturnStash();
  view_.SetState(ProductView::State::None);
}

void ProductViewStatePushShow::Enter() {
  timer_.Restart();
  curves_ = MoveAnimationCurves::Load();
  Place(engine::Color::White(), glm::vec3(0.f));
}

void ProductViewStatePushShow::Update(float deltaTime) {
  const float t = timer_.Advance(deltaTime, view_.ViewConst().ProductPushShowDuration);
  // The clamp keeps a curve that overshoots from growing the product beyond its shelf scale or
  // mirroring it with a negative one.
  view_.Pose().SetLocalScale(view_.OnShelfScale() * std::clamp(curves_->pushShowScaleCurve.Evaluate(t), 0.f, 1.f));
  if (t >= 1) view_.SetState(view_.RestingState());
}

}  // namespace play
