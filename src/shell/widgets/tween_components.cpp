/*
 * Builds the tweens and hands them to Play, which kills the one before, so a component drives its
 * node with one tween at a time.
 */
#include "shell/widgets/tween_components.h"

#include "engine/ui/ui_tweens.h"
#include "shell/widgets/transform_extend.h"

namespace shell {

namespace tween = engine::tween;

void TweenFade::OnStarted() {
  auto* group = Object().GetOrAddComponent<engine::CanvasGroup>();
  group->SetAlpha(fAlphaStart);
  Play(tween::Fade(group, fAlphaEnd, fDelay));
}

void TweenRotate::OnActivated() {
  // The end is relative to the current angles, so a new activation continues from where the node
  // stopped.
  const glm::vec3 end = Object().GetTransform().LocalEulerAngles() + vRotate;
  Play(tween::LocalRotate(&Object(), end, fDelay, tween::RotateMode::Beyond360)
           .SetEase(engine::Ease::Linear)
           .SetLoops(-1));
}

void TweenScale::OnActivated() {
  constexpr float kOvershoot = 0.1f;
  constexpr double kHold = 0.1;
  TransformExtend::SetScale(this, fStart);
  // With the defaults: 0 to 1.1 in 0.3, hold 0.1, back to 1 in 0.3.
  const engine::Sequence sequence =
      tween::MakeSequence(this)
          .Append(tween::Scale(&Object(), {fEnd + kOvershoot, fEnd + kOvershoot, 1}, fDelay))
          .AppendInterval(kHold)
          .Append(tween::Scale(&Object(), {fEnd, fEnd, 1}, fDelay));
  // The wait is part of the sequence, so it is repeated with each loop.
  if (bLoop) sequence.AppendInterval(fWait).SetLoops(-1);
  Play(sequence.SetId("TweenScale_Start"));
}

}  // namespace shell
