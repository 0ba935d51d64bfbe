#pragma once
// The typed events of the play scene. Those that the model's layer hears too are declared there.
#include "puzzle/model/game_events.h"

namespace play {

using puzzle::FreezeEvent;
using puzzle::GameAddTimeEvent;
using puzzle::GameLoadedEvent;
using puzzle::GameLoseEvent;
using puzzle::LevelDoorOpenEndEvent;
using puzzle::LevelReviveEvent;
using puzzle::MaxPassedLevelChangeEvent;
using puzzle::PropUsedEvent;
using puzzle::ShoppingCarCollectCommodityEndEvent;
using puzzle::ShoppingCarCollectCommodityEvent;

// The boosters chosen for the level take effect.
struct StarBoosterEvent : foundation::EventBase<bool> {
  bool IsNeedDelay() const { return Field1(); }
};

// The level starts without the booster dialog.
struct BoosterUnlockEvent : foundation::EventBase<> {};

}  // namespace play
