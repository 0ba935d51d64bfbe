/*
 * Moves a picked product off its shelf in a straight, timed flight and then hands it to the
 * collected state. Both ends of the flight are fixed on entry, and the two flying states differ
 * just in where it ends. A collected product moves only while it has a place point.
 */
#include "play/views/states/collecting_states.h"

#include "engine/smooth_damp.h"
#include "play/ports/level_booster_port.h"

namespace play {
namespace {

constexpr glm::vec2 kCollectingPoint{0.f, 5.f};
constexpr float kFlightScale = 1.2f;
constexpr float kFollowSmoothTime = 0.06f;
// Compared with a squared length, which saves a square root; the distance itself is about 0.003.
constexpr float kArrivedDistanceSquared = 0.00001f;

}  // namespace

void FlyingState::Enter() {
  const ProductPose pose = view_.Pose();
  view_.SetColor(engine::Color::White());
  // Snaps to the front slot first, so a glide that was cut short does not shift the start of the
  // flight. The world position read next depends on this.
  pose.SetLocalPosition(view_.GetProductLocalPosition(true));
  startPosition_ = pose.Position() + glm::vec3(0.f, 0.f, 2 * view_.Depth());
  pose.SetPosition(startPosition_);
  pose.SetLocalRotation(ProductPose::kUpright);
  pose.SetLocalScale(view_.OnShelfScale() * kFlightScale);
  endPosition_ = Destination(startPosition_);
  timer_.Restart();
}

void FlyingState::Update(float deltaTime) {
  const float t = timer_.Advance(deltaTime, view_.ViewConst().ProductCollectingDuration);
  view_.Pose().SetPosition(glm::mix(startPosition_, endPosition_, t));
  // Comes last, with the product already on its end point, because it leaves this state.
  if (t >= 1) view_.SetState(ProductView::State::Collected);
}

glm::vec3 FlyingState::Destination(const glm::vec3& start) const { return {kCollectingPoint, start.z}; }

glm::vec3 ProductViewStateCollectingInCar::Destination(const glm::vec3& start) const {
  // Asked for once, on entry, so the flight does not follow a car that moves. Without a car it
  // goes to the collecting point.
  const engine::SceneObject* car = engine::Service<LevelBoosterPort>().ShoppingCar();
  return car ? car->GetTransform().WorldPosition() : FlyingState::Destination(start);
}

void ProductViewStateCollected::Enter() {
  followVelocity_ = glm::vec3(0.f);
  targetPosition_ = view_.Pose().LocalPosition();
}

void ProductViewStateCollected::Update(float deltaTime) {
  if (!view_.CollectorPlacePoint()) return;
  const ProductPose pose = view_.Pose();
  const glm::vec3 position = pose.LocalPosition();
  const glm::vec3 away = position - targetPosition_;
  if (glm::dot(away, away) > kArrivedDistanceSquared)
    pose.SetLocalPosition(engine::SmoothDamp(position, targetPosition_, followVelocity_, kFollowSmoothTime, deltaTime));
  else
    followVelocity_ = glm::vec3(0.f);
}

}  // namespace play
