#pragma once
// The pre-level boosters and the win-streak booster track. By default they are still locked.
#include <functional>

#include "engine/scene_object.h"

namespace play {

class LevelBoosterPort {
 public:
  virtual ~LevelBoosterPort() = default;

  virtual bool BoosterIsUnlock() { return false; }
  // Calls back when play may start: once the booster dialog is done, or at once while boosters are locked.
  virtual void CheckOpenBox(std::function<void()> closeCallBack);
  virtual void WinGame() {}
  // Puts the win-streak badge into the home screen's node; whether it shows.
  virtual bool ShowVictoryBoosterBadge(engine::SceneObject& /*badge*/) { return false; }
  virtual void GameLose() {}
  // Where goods collected by the shopping car fly; null while there is no car.
  virtual engine::SceneObject* ShoppingCar() { return shoppingCar_.Get(); }
  void SetShoppingCar(engine::SceneObject* car) { shoppingCar_ = car; }

 private:
  engine::Handle<engine::SceneObject> shoppingCar_;
};

}  // namespace play
