#pragma once
// Bases of the states that animate a product view.
#include "play/views/product_view.h"
#include "puzzle/tables/level_view_const.h"

namespace play {

class ViewStateBase {
 public:
  virtual ~ViewStateBase() = default;
  virtual void Enter() {}
  virtual void Update(float /*deltaTime*/) {}
  virtual void Exit() {}
};

class ProductViewStateBase : public ViewStateBase {
 public:
  explicit ProductViewStateBase(ProductView& view) : view_(view) {}

  virtual ProductView::State State() const = 0;
  // The product's slot may have moved.
  virtual void UpdateTransform() {}

 protected:
  // The product's slot in the row it is in now.
  glm::vec3 OwnSlot() const;
  // Stands the product upright in that slot.
  void Place(const engine::Color& tint, const glm::vec3& scale) const;

  ProductView& view_;
};

// Counts a state's time.
class StateTimer {
 public:
  void Restart() { seconds_ = 0; }
  // Adds the frame time and answers how much of the duration has passed, from 0 to 1.
  float Advance(float deltaTime, float duration);
  float Seconds() const { return seconds_; }

 private:
  float seconds_ = 0;
};

}  // namespace play
