#pragma once
// The product leaves its shelf for the collector or the shopping car, and waits there for its triple.
#include "play/views/states/product_view_state_base.h"

namespace play {

class FlyingState : public ProductViewStateBase {
 public:
  using ProductViewStateBase::ProductViewStateBase;
  void Enter() override;
  void Update(float deltaTime) override;

 protected:
  // By default the collecting point, as deep in the scene as the start.
  virtual glm::vec3 Destination(const glm::vec3& start) const;

 private:
  glm::vec3 startPosition_{0.f};
  glm::vec3 endPosition_{0.f};
  StateTimer timer_;
};

class ProductViewStateCollecting final : public FlyingState {
 public:
  using FlyingState::FlyingState;
  ProductView::State State() const override { return ProductView::State::Collecting; }
};

class ProductViewStateCollectingInCar final : public FlyingState {
 public:
  using FlyingState::FlyingState;
  ProductView::State State() const override { return ProductView::State::CollectingInCar; }

 private:
  glm::vec3 Destination(const glm::vec3& start) const override;
};

class ProductViewStateCollected final : public ProductViewStateBase {
 public:
  using ProductViewStateBase::ProductViewStateBase;
  ProductView::State State() const override { return ProductView::State::Collected; }
  void Enter() override;
  void Update(float deltaTime) override;

 private:
  glm::vec3 followVelocity_{0.f};
  glm::vec3 targetPosition_{0.f};
};

}  // namespace play
