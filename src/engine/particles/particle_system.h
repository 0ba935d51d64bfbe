#pragma once
// A particle emitter on scaled frame time. It only simulates; particles.h adds one that is also drawn.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/particles/particle_settings.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  // A particle as it is drawn, in the node's space; corners run counter-clockwise from the picture's bottom-left.
  struct Quad {
    std::array<glm::vec3, 4> corners;
    Color color;
  };
  static constexpr std::array<glm::vec2, 4> kQuadUv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  static constexpr std::size_t kMaxParticles = 1000;

  explicit ParticleSystem(ParticleSettings settings = {}) : settings_(std::move(settings)) {}

  const ParticleSettings& Settings() const { return settings_; }
  void SetShapeScale(const glm::vec3& scale) { settings_.shapeScale = scale; }

  // Starts emitting from the beginning; living particles stay.
  void Play(bool withChildren = true);
  // Stops emitting; living particles run out.
  void Stop(bool withChildren = true);
  // Emitting, or particles are left.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  std::size_t ParticleCount() const { return particles_.size(); }
  std::vector<Quad> Quads() const;

  void OnActivated() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    glm::vec3 origin;  // the node's world position at its birth
    glm::vec3 position;
    glm::vec3 velocity;
    float age, lifetime, size, angle, spin;
    Color color;
  };

  std::vector<ParticleSystem*> Group(bool withChildren);
  void Emit(float deltaTime);
  void Spawn(int count);

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstDue_ = false;
  float time_ = 0;  // in the cycle; negative during the start delay
  float owed_ = 0;  // the part of a particle that the rate has gathered
};

}  // namespace engine
