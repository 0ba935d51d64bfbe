#pragma once
// Components that play the particle effects of their object.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/component.h"

namespace foundation {

class ParticleSystemControl : public engine::Component {
 public:
  void Play();
  void OnStarted() override;

  // Destroys the object once its effects have run.
  bool bDestroySelf = false;

 private:
  engine::Routine DestroyAfter(float seconds);
};

// Shows its effect at a position and hides the object half a second after it has run.
class ParticleSystemStop : public engine::Component {
 public:
  void Play(const glm::vec3& position);

  bool isStop = false;

 private:
  void Stop();

  std::optional<float> stopTime_;
};

}  // namespace foundation
