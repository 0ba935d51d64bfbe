#pragma once
// A booster has appeared in the scene; its picture on the HUD takes over from there.
#include "engine/scene_object.h"
#include "foundation/events/event.h"

namespace play {

struct BoosterAnimationPlayEvent : foundation::EventBase<engine::SceneObject*, int> {
  engine::SceneObject* StartNode() const { return Field1(); }
  int AddValue() const { return Field2(); }
};

// The value is the seconds to add.
struct TimeAddAnimationPlayEvent : BoosterAnimationPlayEvent {};
struct StarDoubleAnimationPlayEvent : BoosterAnimationPlayEvent {};

}  // namespace play
