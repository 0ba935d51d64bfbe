#pragma once
// How long particle effects run, in seconds.
#include "engine/particles/particle_system.h"

namespace foundation {

class ParticleSystemExtend {
 public:
  // 0 without emission; -1 for a looping effect unless `allowLoop`.
  static float GetDuration(const engine::ParticleSystem& particle, bool allowLoop = false);
  // The longest of the object's effects; -1 when it has none.
  static float GetParticleDuration(const engine::SceneObject& object, bool includeChildren = true,
                                   bool includeInactive = false, bool allowLoop = false);
};

}  // namespace foundation
