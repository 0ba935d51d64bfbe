/*
 * Forwards a component's requests to the engine that owns its object, so they need object_ to be
 * set. Routines are started under this component, which is how StopAllRoutines finds them.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/scene_object.h"

namespace engine {

Engine& Component::Owner() const { return object_->Owner(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the call, as UpdateActivation reads it.
  enabled_ = enabled;
  if (!destroyed_) Owner().UpdateActivation(*this);
}

bool Component::IsActive() const { return enabled_ && !destroyed_ && object_->ActiveInTree(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Owner().StartRoutine(std::move(routine), this); }

void Component::StopRoutine(const RoutineHandle& handle) { Owner().StopRoutine(handle); }

void Component::StopAllRoutines() { Owner().StopRoutines(this); }

}  // namespace engine
