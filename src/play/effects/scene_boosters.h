/*
 * Two listeners to the same StarBoosterEvent, each driving one animator state and passing its
 * value on in an event of its own. LevelEffect calls Setup on creation and Cancel when the level
 * ends.
 */
#pragma once
// The extra-time and star-doubling boosters as they appear in the 3D scene when a level starts.
#include "engine/animation/animator.h"
#include "play/effects/level_effect.h"

namespace play {

struct StarBoosterEvent;

class AddTimeInScene final : public LevelEffect {
 public:
  // The clip is registered under this same constant in AddClock, so Play finds it by name.
  static constexpr const char* kState = "prop-clock 0";

  AddTimeInScene(engine::SceneObject* addTimeObject, engine::Animator* animator)
      : addTimeObject_(addTimeObject), animator_(animator) {}

 private:
  void Setup() override;
  void Cancel() override { addTimeObject_->SetActive(false); }
  void OnStarBooster(const StarBoosterEvent& event);

  engine::SceneObject* addTimeObject_;
  engine::Animator* animator_;
};

class StarDoubleRoot final : public LevelEffect {
 public:
  static constexpr const char* kState = "prop-star";

  explicit StarDoubleRoot(engine::Animator* animator) : animator_(animator) {}

 private:
  void Setup() override;
  void Cancel() override { animator_->Object().SetActive(false); }
  void OnStarBooster(const StarBoosterEvent& event);

  // Also leads to the node to show and hide: the animator's own object.
  engine::Animator* animator_;
};

}  // namespace play
