/*
 * Moves the car through one visit: DriveIn brings it from startValue to 0 and then asks the game
 * manager for the triples, collect events play its clip, and the end event sends it on to
 * endValue. Cancel puts it back at the start.
 */
#include "play/effects/shoppin_car_animation.h"

#include "engine/tween/tweens.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/ports/level_booster_port.h"
#include "shell/widgets/transform_extend.h"

namespace play {
namespace {

namespace tween = engine::tween;

constexpr float kDriveSeconds = 0.5f;

}  // namespace

void ShoppinCarAnimation::Setup() {
  engine::Service<LevelBoosterPort>().SetShoppingCar(shoppingCar_);
  eventSubscriber_.Subscribe<StarBoosterEvent>(this, &ShoppinCarAnimation::DriveIn);
  eventSubscriber_.Subscribe<ShoppingCarCollectCommodityEvent>(this, [this] { animator_->Play(kState); });
  eventSubscriber_.Subscribe<ShoppingCarCollectCommodityEndEvent>(this, &ShoppinCarAnimation::DriveOut);
}

void ShoppinCarAnimation::Cancel() {
  // Killed first, or a running tween would move the car away from the start again.
  tween::Kill(shoppingCar_);
  shell::TransformExtend::SetPosX(shoppingCar_, startValue);
}

void ShoppinCarAnimation::DriveIn(const StarBoosterEvent& event) {
  // A missing value counts as 0, so neither it nor a zero brings the car in.
  const int triples = event.ValueOf(data::PropID::ShoppingCar).value_or(0);
  if (triples <= 0) return;
  // After an earlier visit the car still stands at endValue, so it is put back first.
  Cancel();
  tween::MoveX(shoppingCar_, 0, kDriveSeconds).SetEase(engine::Ease::InBounce).OnComplete([triples] {
    GameManager::Instance().BoosterHint(triples);
  });
}

void ShoppinCarAnimation::DriveOut() {
  tween::LocalMoveX(shoppingCar_, endValue, kDriveSeconds).SetEase(engine::Ease::OutSine);
}

}  // namespace play
