#pragma once
// The typed events of the level flow that the play scene raises.
#include "data/prop_id.h"
#include "foundation/events/event.h"
#include "puzzle/model/product.h"

namespace puzzle {

// The level is built and shown.
struct GameLoadedEvent : foundation::EventBase<> {};

struct LevelDoorOpenEndEvent : foundation::EventBase<bool> {
  // The player had never attempted this level.
  bool NewLevel() const { return Field1(); }
};

struct GameAddTimeEvent : foundation::EventBase<> {};

struct FreezeEvent : foundation::EventBase<bool> {
  // True when the freeze starts, false when it ends.
  bool ActiveStage() const { return Field1(); }
};

struct PropUsedEvent : foundation::EventBase<data::PropID> {
  data::PropID Type() const { return Field1(); }
};

struct GameLoseEvent : foundation::EventBase<> {};

struct LevelReviveEvent : foundation::EventBase<bool> {
  bool NewLevel() const { return Field1(); }
};

struct MaxPassedLevelChangeEvent : foundation::EventBase<> {};

// The shopping car has taken one triple.
struct ShoppingCarCollectCommodityEvent : foundation::EventBase<ProductList> {
  const ProductList& Products() const { return Field1(); }
};

struct ShoppingCarCollectCommodityEndEvent : foundation::EventBase<> {};

}  // namespace puzzle
