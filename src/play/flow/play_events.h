#pragma once
// The typed events of the play scene. Those that the model's layer hears too are declared there.
#include <map>
#include <optional>

#include "data/prop_id.h"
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
struct StarBoosterEvent : foundation::EventBase<std::map<data::PropID, int>, bool> {
  const std::map<data::PropID, int>& BoosterInfos() const { return Field1(); }
  bool IsNeedDelay() const { return Field2(); }
  // Nothing for a booster that was not chosen.
  std::optional<int> ValueOf(data::PropID booster) const {
    return BoosterInfos().contains(booster) ? std::optional(BoosterInfos().at(booster)) : std::nullopt;
  }
};

// The level starts without the booster dialog.
struct BoosterUnlockEvent : foundation::EventBase<> {};

}  // namespace play
