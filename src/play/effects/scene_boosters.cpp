/*
 * Answers a level's booster event by showing the matching model, playing its clip and sending the
 * event that starts the HUD's flight. A booster that the event has no value for does nothing.
 */
#include "play/effects/scene_boosters.h"

#include "play/effects/effect_events.h"
#include "play/flow/play_events.h"
#include "shell/widgets/transform_extend.h"

namespace play {

using foundation::EventDispatcher;

void AddTimeInScene::Setup() { eventSubscriber_.Subscribe<StarBoosterEvent>(this, &AddTimeInScene::OnStarBooster); }

void AddTimeInScene::OnStarBooster(const StarBoosterEvent& event) {
  const auto seconds = event.ValueOf(data::PropID::ExtraTime);
  if (!seconds) return;
  addTimeObject_->SetActive(true);
  shell::TransformExtend::SetPos(addTimeObject_, 0, 0);
  animator_->Play(kState);
  // Sent last, since the HUD's Launch reads the world position of this node, which must be in
  // place by then.
  EventDispatcher::DispatchEvent<TimeAddAnimationPlayEvent>(this, addTimeObject_, *seconds);
}

void StarDoubleRoot::Setup() { eventSubscriber_.Subscribe<StarBoosterEvent>(this, &StarDoubleRoot::OnStarBooster); }

void StarDoubleRoot::OnStarBooster(const StarBoosterEvent& event) {
  const auto multiple = event.ValueOf(data::PropID::StarDouble);
  if (!multiple) return;
  // The clip switches this node off at its end, so every appearance has to switch it on again.
  animator_->Object().SetActive(true);
  animator_->Play(kState);
  EventDispatcher::DispatchEvent<StarDoubleAnimationPlayEvent>(this, &animator_->Object(), *multiple);
}

}  // namespace play
