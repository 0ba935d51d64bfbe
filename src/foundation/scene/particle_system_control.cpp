/*
 * Starts the effects in an object's whole subtree and times its removal by their measured length.
 * One component destroys its object after a single run counted from its start; the other is
 * replayed at new positions and hides its object in between.
 */
#include "foundation/scene/particle_system_control.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "foundation/scene/particle_system_extend.h"

namespace foundation {
namespace {

void PlayEffects(const engine::SceneObject& object) {
  for (auto* particle : object.GetComponentsInChildren<engine::ParticleSystem>(true)) particle->Play(false);
}

}  // namespace

void ParticleSystemControl::Play() { PlayEffects(Object()); }

void ParticleSystemControl::OnStarted() {
  if (bDestroySelf) StartRoutine(DestroyAfter(ParticleSystemExtend::GetParticleDuration(Object())));
}

engine::Routine ParticleSystemControl::DestroyAfter(float seconds) {
  co_await engine::Seconds{seconds};
  Owner().Destroy(&Object());
}

void ParticleSystemStop::Play(const glm::vec3& position) {
  isStop = false;
  Object().GetTransform().SetWorldPosition(position);
  // Measured on the first play and then reused; effects of 2 seconds give 2.5.
  Object().SetActive(true);
  // Measured once active: the effects of a hidden object do not count.
  if (!stopTime_) stopTime_ = ParticleSystemExtend::GetParticleDuration(Object()) + 0.5f;
  PlayEffects(Object());
  // Passing `this` as the target ties the pending call to the component whose pointer it captures.
  engine::tween::DelayedCall(
      *stopTime_, [this] { Stop(); }, this);
}

void ParticleSystemStop::Stop() {
  isStop = true;
  Object().SetActive(false);
}

}  // namespace foundation
