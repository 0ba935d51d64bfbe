#pragma once
// The typed events of the play scene.
#include <vector>

#include "data/prop_id.h"
#include "foundation/events/event.h"

namespace puzzle {
class Product;
}

namespace play {

// The level has been built and its views are loaded; the door is still shut.
struct GameLoadedEvent : foundation::EventBase<> {};

struct LevelDoorOpenEndEvent : foundation::EventBase<bool> {
  // The level had never been entered before.
  bool NewLevel() const { return Field1(); }
};

struct GameLoseEvent : foundation::EventBase<> {};

struct LevelReviveEvent : foundation::EventBase<bool> {
  bool NewLevel() const { return Field1(); }
};

struct MaxPassedLevelChangeEvent : foundation::EventBase<> {};

// Seconds were added with an animation.
struct GameAddTimeEvent : foundation::EventBase<> {};

struct FreezeEvent : foundation::EventBase<bool> {
  bool ActiveStage() const { return Field1(); }
};

struct PropUsedEvent : foundation::EventBase<data::PropID> {
  data::PropID Type() const { return Field1(); }
};

struct ShoppingCarCollectCommodityEvent : foundation::EventBase<std::vector<puzzle::Product*>> {
  const std::vector<puzzle::Product*>& Products() const { return Field1(); }
};

struct ShoppingCarCollectCommodityEndEvent : foundation::EventBase<> {};

// The boosters chosen for the level take effect.
struct StarBoosterEvent : foundation::EventBase<bool> {
  bool IsNeedDelay() const { return Field1(); }
};

// The level starts without the booster dialog.
struct BoosterUnlockEvent : foundation::EventBase<> {};

}  // namespace play
