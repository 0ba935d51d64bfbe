/*
 * Takes a booster from the scene to its target on the HUD in two timed steps. The event leads to
 * Launch, which places the hidden picture and sets an alert; the alert runs Fly, whose tween ends
 * in the target's burst and the subclass's OnArrived. The alert and the tween are both kept as
 * members so that Cancel can stop the chain at either step.
 */
#include "play/effects/hud_boosters.h"

#include "engine/tween/tweens.h"
#include "foundation/time/time_manager.h"
#include "play/effects/effect_events.h"
#include "play/flow/game_manager.h"
#include "play/props/prop_icon.h"
#include "play/screen_points.h"

namespace play {
namespace {

using foundation::TimeManager;

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void BoosterFlight::Launch(const BoosterAnimationPlayEvent& event) {
  // There is one picture, so an earlier flight must be stopped before it is placed anew.
  Cancel();
  const glm::vec2 start = WorldToLocalPoint(Object(), event.StartNode()->GetTransform().WorldPosition());
  addTimeObject_->GetTransform().SetLocalPosition({start.x, start.y + handover_.rise, 0});
  // The value is copied into the callback, which runs after this event's dispatch is over.
  alert_ = TimeManager::Instance().SetupAlert(handover_.delay, this, [this, value = event.AddValue()] { Fly(value); });
}

void BoosterFlight::Cancel() {
  TimeManager::Instance().CancelAlert(alert_);
  flight_.Kill();
  addTimeObject_->SetActive(false);
}

void BoosterFlight::Fly(int value) {
  addTimeObject_->SetActive(true);
  flight_ = engine::tween::Move(addTimeObject_, targetRoot_->Object().GetTransform().WorldPosition(), kFlightSeconds)
                .SetEase(engine::Ease::InSine)
                .OnComplete([this, value] {
                  addTimeObject_->SetActive(false);
                  targetRoot_->Play();
                  OnArrived(value);
                });
}

void GameAddTime::Setup() { eventSubscriber_.Subscribe<TimeAddAnimationPlayEvent>(this, &GameAddTime::Launch); }

void GameAddTime::OnArrived(int value) { GameManager::Instance().AddTime(static_cast<float>(value), true); }

void StarDoubleInGameScene::Setup() {
  eventSubscriber_.Subscribe<StarDoubleAnimationPlayEvent>(this, &StarDoubleInGameScene::Launch);
}

void StarDoubleInGameScene::OnArrived(int /*value*/) { starIcon_->SetSprite(PropIcon(data::PropID::StarDouble)); }

}  // namespace play
