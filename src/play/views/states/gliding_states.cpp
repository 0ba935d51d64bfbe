/*
 * Slides a product between slots by mixing the position it had on entry with a target that
 * UpdateTransform can refresh in mid-glide, so a slot that moves shifts the end of the path but
 * not its start. Enter must run before the first Update, as it takes the start and the target and
 * zeroes the timer.
 */
#include "play/views/states/gliding_states.h"

#include "play/views/states/resting_states.h"

namespace play {

void GlidingState::Enter() {
  startLocalPosition_ = view_.Pose().LocalPosition();
  UpdateTransform();
  timer_.Restart();
  toFront_ ? view_.ApplyFrontMaterialSettings() : view_.ApplyBackMaterialSettings();
}

void GlidingState::MoveTo(float progress) const {
  view_.Pose().SetLocalPosition(glm::mix(startLocalPosition_, endLocalPosition_, progress));
}

void GlidingState::ChangeRow(float deltaTime, float duration) {
  const float t = timer_.Advance(deltaTime, duration);
  MoveTo(t);
  // Going back at t = 0.25 the weight is 0.75, so the tint leaves white and ends at BackColor.
  view_.SetColor(Lerp(ProductViewStateBack::BackColor, engine::Color::White(), toFront_ ? t : 1 - t));
  if (t >= 1) view_.SetState(toFront_ ? ProductView::State::Front : ProductView::State::Back);
}

void ProductViewStateReturnFront::Enter() {
  GlidingState::Enter();
  curves_ = MoveAnimationCurves::Load();
}

void ProductViewStateReturnFront::Update(float deltaTime) {
  const float t = timer_.Advance(deltaTime, view_.ViewConst().ProductReturnFrontDuration);
  MoveTo(curves_->animationCurve.Evaluate(t));
  if (t >= 1) view_.SetState(ProductView::State::Front);
}

void ProductViewStateReturnFront::Exit() {
  // Lands the product in its slot even if the state is left early or the curve does not end at 1.
  MoveTo(1);
  view_.SetColor(engine::Color::White());
}

}  // namespace play
