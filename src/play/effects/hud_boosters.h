#pragma once
// The flights of the extra-time and star-doubling boosters from the scene to their places on the HUD.
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "play/effects/level_effect.h"

namespace play {

struct BoosterAnimationPlayEvent;

// How the scene's booster hands over to the HUD's picture: after `delay` seconds, `rise` canvas units higher.
struct Handover {
  float delay;
  float rise;
};

class BoosterFlight : public LevelEffect {
 protected:
  BoosterFlight(engine::SceneObject* addTimeObject, engine::ParticleSystem* targetRoot, Handover handover)
      : addTimeObject_(addTimeObject), targetRoot_(targetRoot), handover_(handover) {}

  void Launch(const BoosterAnimationPlayEvent& event);
  virtual void OnArrived(int value) = 0;

 private:
  void Cancel() override;
  void Fly(int value);

  engine::SceneObject* addTimeObject_;  // the flying picture
  engine::ParticleSystem* targetRoot_;
  Handover handover_;
  int alert_ = 0;
  engine::Tween flight_;
};

// Adds the seconds when the clock arrives.
class GameAddTime final : public BoosterFlight {
 public:
  static constexpr Handover kHandover{1, 300};

  GameAddTime(engine::SceneObject* addTimeObject, engine::ParticleSystem* targetRoot)
      : BoosterFlight(addTimeObject, targetRoot, kHandover) {}

 private:
  void Setup() override;
  void OnArrived(int value) override;
};

// Turns the HUD's star into the doubling star; the level's model does the doubling.
class StarDoubleInGameScene final : public BoosterFlight {
 public:
  static constexpr Handover kHandover{1.2f, 430};

  StarDoubleInGameScene(engine::SceneObject* addTimeObject, engine::ParticleSystem* targetRoot, engine::Image* starIcon)
      : BoosterFlight(addTimeObject, targetRoot, kHandover), starIcon_(starIcon) {}

 private:
  void Setup() override;
  void OnArrived(int value) override;

  engine::Image* starIcon_;
};

}  // namespace play
