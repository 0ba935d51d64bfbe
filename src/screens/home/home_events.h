#pragma once
// Typed events of the home screen.
#include "foundation/events/event.h"

namespace screens {

// A favourite was unlocked (true) or seen (false): the tab bar's red point follows it.
struct FavoritesUnlockNewEvent : foundation::EventBase<bool> {
  bool Active() const { return Field1(); }
};

}  // namespace screens
