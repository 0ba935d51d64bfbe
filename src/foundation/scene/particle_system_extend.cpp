/*
 * Estimates effect length from the settings alone, without looking at live particles, and takes
 * the longest over an object.
 */
#include "foundation/scene/particle_system_extend.h"

#include <algorithm>

#include "engine/scene_object.h"

namespace foundation {

float ParticleSystemExtend::GetDuration(const engine::ParticleSystem& particle, bool allowLoop) {
  const engine::ParticleSettings& settings = particle.Settings();
  // Tested before looping, so a looping effect without emission counts as 0, not -1.
  if (!settings.emission) return 0;
  if (settings.loop && !allowLoop) return -1;
  // The longer span counts, not the sum: delay 1, duration 2 and lifetime 3 give 4.
  return settings.startDelay + std::max(settings.rate > 0 ? settings.duration : 0, settings.lifetime.max);
}

float ParticleSystemExtend::GetParticleDuration(const engine::SceneObject& object, bool includeChildren,
                                                bool includeInactive, bool allowLoop) {
  // Starting at -1 lets a finite effect outweigh looping ones; if all of them loop, the result is
  // -1 as well.
  float longest = -1;
  for (const auto* particle : includeChildren ? object.GetComponentsInChildren<engine::ParticleSystem>(includeInactive)
                                              : object.GetComponents<engine::ParticleSystem>())
    longest = std::max(longest, GetDuration(*particle, allowLoop));
  return longest;
}

}  // namespace foundation
