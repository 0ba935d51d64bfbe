#pragma once
// The shopping-car booster in the 3D scene: it drives in, has the game manager fill it, and drives out.
#include "engine/animation/animator.h"
#include "play/effects/level_effect.h"

namespace play {

struct StarBoosterEvent;

class ShoppinCarAnimation final : public LevelEffect {
 public:
  static constexpr const char* kState = "prop-car";

  ShoppinCarAnimation(engine::SceneObject* shoppingCar, engine::Animator* animator)
      : shoppingCar_(shoppingCar), animator_(animator) {}

  engine::SceneObject* ShoppingCar() const { return shoppingCar_; }

  // The x at which the car enters and leaves.
  float startValue = 40;
  float endValue = -40;

 private:
  void Setup() override;
  void Cancel() override;
  void DriveIn(const StarBoosterEvent& event);
  void DriveOut();

  engine::SceneObject* shoppingCar_;
  engine::Animator* animator_;
};

}  // namespace play
