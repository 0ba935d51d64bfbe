/*
 * Builds a ripple ring and a hand picture under the root, then gives the root an Animator with one
 * clip that moves both.
 */
#include "play/guides/tutorial_hand.h"

#include "engine/animation/animator.h"
#include "play/guides/game_play_tutorial.h"
#include "shell/kit/kit.h"

namespace play {

namespace kit = shell::kit;
using engine::Animated;
using engine::Ease;

// The hand's pivot puts its fingertip on the origin, so the tilt and the scale keys turn about
// that point. The clip finds the children by name, so "Hand" and "Ripple" must match in both
// places.
void BuildTutorialHand(engine::SceneObject& root) {
  root.MakeRect();
  kit::Picture(root, "Ripple", kit::Icon::Ring, {0, 0, 120, 120});
  engine::Image* hand = kit::Picture(root, "Hand", kit::Icon::Hand, {0, 0, 150, 150});
  hand->RT().SetPivot({0.39f, 0.96f});
  hand->Object().GetTransform().SetLocalEulerAngles({0, 0, 22});

  // Presses, holds while the tutorial moves it, then lifts and fades.
  root.AddComponent<engine::Animator>()->AddState(
      engine::AnimationClip(GamePlayTutorial::kHandState)
          .Animate("Hand", Animated::Alpha, {{0, 0}, {0.15f, 1}, {2.25f, 1}, {2.45f, 0}})
          .Animate("Hand", Animated::Scale, {{0.1f, 1.2f}, {0.35f, 0.95f}, {2, 0.95f}, {2.3f, 1.2f}})
          .Animate("Ripple", Animated::Scale, {{0.3f, 0.3f}, {0.7f, 1.3f, Ease::OutQuad}})
          .Animate("Ripple", Animated::Alpha, {{0.28f, 0}, {0.33f, 1}, {0.7f, 0}}));
}

}  // namespace play
