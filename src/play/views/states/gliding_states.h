#pragma once
// The product glides from where it is to a slot of its shelf.
#include "play/views/states/move_animation_curves.h"
#include "play/views/states/product_view_state_base.h"

namespace play {

class GlidingState : public ProductViewStateBase {
 public:
  void Enter() override;
  void UpdateTransform() override { endLocalPosition_ = view_.GetProductLocalPosition(toFront_); }

 protected:
  GlidingState(ProductView& view, bool toFront) : ProductViewStateBase(view), toFront_(toFront) {}
  // Beyond 1 it overshoots the slot.
  void MoveTo(float progress) const;
  // One step of a change of rows, fading between the rows' tints.
  void ChangeRow(float deltaTime, float duration);

  StateTimer timer_;

 private:
  bool toFront_;
  glm::vec3 startLocalPosition_{0.f};
  glm::vec3 endLocalPosition_{0.f};
};

class ProductViewStateMovingFront final : public GlidingState {
 public:
  explicit ProductViewStateMovingFront(ProductView& view) : GlidingState(view, true) {}
  ProductView::State State() const override { return ProductView::State::MovingFront; }
  void Update(float deltaTime) override { ChangeRow(deltaTime, view_.ViewConst().ProductPushFrontDuration); }
};

class ProductViewStateMovingBack final : public GlidingState {
 public:
  explicit ProductViewStateMovingBack(ProductView& view) : GlidingState(view, false) {}
  ProductView::State State() const override { return ProductView::State::MovingBack; }
  void Update(float deltaTime) override { ChangeRow(deltaTime, view_.ViewConst().ProductPullBackDuration); }
};

// The player has let go of it.
class ProductViewStateReturnFront final : public GlidingState {
 public:
  explicit ProductViewStateReturnFront(ProductView& view) : GlidingState(view, true) {}
  ProductView::State State() const override { return ProductView::State::ReturnFront; }
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  std::shared_ptr<const MoveAnimationCurves> curves_;
};

}  // namespace play
