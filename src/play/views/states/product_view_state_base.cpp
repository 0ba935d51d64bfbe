/*
 * Holds what the product states share: finding the slot in the current row, standing a product in
 * it, and turning frame times into progress.
 */
#include "play/views/states/product_view_state_base.h"

#include "puzzle/model/product.h"

namespace play {

glm::vec3 ProductViewStateBase::OwnSlot() const { return view_.GetProductLocalPosition(view_.Product()->Front()); }

void ProductViewStateBase::Place(const engine::Color& tint, const glm::vec3& scale) const {
  view_.SetColor(tint);
  const ProductPose pose = view_.Pose();
  pose.SetLocalPosition(OwnSlot());
  pose.SetLocalRotation(ProductPose::kUpright);
  pose.SetLocalScale(scale);
}

float StateTimer::Advance(float deltaTime, float duration) {
  seconds_ += deltaTime;
  // Comparing first makes a duration of 0 answer 1 instead of dividing by zero.
  return seconds_ >= duration ? 1.f : seconds_ / duration;
}

}  // namespace play
