#pragma once
// The product shrinks away or grows into sight.
#include "play/views/states/move_animation_curves.h"
#include "play/views/states/product_view_state_base.h"

namespace play {

// From the collector back to a shelf.
class ProductViewStateReturning final : public ProductViewStateBase {
 public:
  using ProductViewStateBase::ProductViewStateBase;
  ProductView::State State() const override { return ProductView::State::Returning; }
  void Enter() override;
  void Update(float deltaTime) override;

 private:
  glm::vec3 startLocalPosition_{0.f};
  glm::quat startLocalRotation_ = ProductPose::kUpright;
  glm::vec3 startLocalScale_{1.f};
  glm::vec3 endLocalPosition_{0.f};
  StateTimer timer_;
};

// Into the stash, at a revive.
class ProductViewStateReturnHide final : public ProductViewStateBase {
 public:
  using ProductViewStateBase::ProductViewStateBase;
  ProductView::State State() const override { return ProductView::State::ReturnHide; }
  void Enter() override;
  void Update(float deltaTime) override;

 private:
  glm::vec3 startLocalScale_{1.f};
  StateTimer timer_;
  std::shared_ptr<const MoveAnimationCurves> curves_;
};

// Out of the stash, after a revive.
class ProductViewStatePushShow final : public ProductViewStateBase {
 public:
  using ProductViewStateBase::ProductViewStateBase;
  ProductView::State State() const override { return ProductView::State::PushShow; }
  void Enter() override;
  void Update(float deltaTime) override;

 private:
  StateTimer timer_;
  std::shared_ptr<const MoveAnimationCurves> curves_;
};

}  // namespace play
