#pragma once
// The three views of a triple hop together and burst.
#include <span>

#include "engine/tween/tween.h"
#include "play/views/states/product_view_state_base.h"

namespace play {

class ProductViewStateDestroying final : public ProductViewStateBase {
 public:
  using ProductViewStateBase::ProductViewStateBase;
  ~ProductViewStateDestroying() override { sequence_.Kill(); }

  // Comes before Enter, and starts the hop.
  void SetTogetherDestroyedProducts(std::span<puzzle::Product* const> products);

  ProductView::State State() const override { return ProductView::State::Destroying; }
  void Enter() override;
  void Update(float deltaTime) override;
  void Exit() override;

 private:
  void PlayTweenAnimation();
  void PlayDestroyEffect() const;
  // Null while the triple is unknown.
  ProductView* MiddleView() const;
  // The hop lies on top of the glide, so neither undoes the other.
  void ApplyPosition() const;

  std::vector<engine::Handle<ProductView>> productViewsDestroyedTogether_;
  glm::vec3 startPosition_{0.f};
  glm::vec3 targetPosition_{0.f};
  float glided_ = 0;
  float hopHeight_ = 0;
  float destroyDelay_ = 0;
  StateTimer timer_;
  engine::Sequence sequence_;
};

}  // namespace play
