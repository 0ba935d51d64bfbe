/*
 * Moves, ages and emits the particles of one node and turns the living ones into coloured quads.
 * Play resets the clock, the burst and the gathered fraction; after that OnLateFrame advances the
 * existing particles, removes the expired ones and lets Emit add new ones through Spawn. Quads
 * only reads this state.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/services.h"

namespace engine {
namespace {

// A stream of their own, so that effects never change another draw.
struct ParticleRandom : Random {};

float Draw(ValueRange range) { return Service<ParticleRandom>().Range(range.min, range.max); }

glm::vec3 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0}; }

template <class T>
T Sample(const std::vector<T>& stops, float progress, T fallback) {
  if (stops.empty()) return fallback;
  // With three stops, progress 0.75 gives 1.5, halfway between the second and the third. At
  // progress 1, or with a single stop, the last value is returned before index + 1 could run past
  // the end.
  const float at = progress * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(at);
  if (index + 1 >= stops.size()) return stops.back();
  return stops[index] + (stops[index + 1] - stops[index]) * (at - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Group(withChildren)) {
    system->emitting_ = system->burstDue_ = system->settings_.emission;
    // A negative clock is the start delay: Emit makes nothing until it reaches zero.
    system->time_ = -system->settings_.startDelay;
    system->owed_ = 0;
  }
}

void ParticleSystem::Stop(bool withChildren) {
  for (ParticleSystem* system : Group(withChildren)) system->emitting_ = false;
}

std::vector<ParticleSystem::Quad> ParticleSystem::Quads() const {
  std::vector<Quad> quads;
  if (particles_.empty()) return quads;
  // A world-space particle remembers where the node stood at its birth. The inverse matrix brings
  // that point into the node's present space, so the quad stays behind when the node moves.
  const glm::mat4 toLocal = settings_.worldSpace ? glm::inverse(Object().GetTransform().WorldMatrix()) : glm::mat4(1);
  quads.reserve(particles_.size());
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.lifetime;
    const glm::vec3 right =
        Heading(particle.angle) * (particle.size * Sample(settings_.sizeOverLife, progress, 1.f) / 2);
    // `right` is half the side, turned by the particle's angle; `up` is the same vector a quarter
    // turn on, which makes the quad a square.
    const glm::vec3 up(-right.y, right.x, 0);
    glm::vec3 centre = particle.position;
    if (settings_.worldSpace) centre += glm::vec3(toLocal * glm::vec4(particle.origin, 1));
    quads.push_back({{centre - right - up, centre + right - up, centre + right + up, centre - right + up},
                     particle.color * Sample(settings_.colorOverLife, progress, Color::White())});
  }
  return quads;
}

void ParticleSystem::OnActivated() {
  if (settings_.playOnAwake) Play(false);
}

void ParticleSystem::OnDeactivated() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::OnLateFrame() {
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  // Exponential decay makes the share of speed lost to drag over a given time independent of the
  // frame rate. With drag 3, a frame of 0.1 s keeps about 74 %.
  const float damping = std::exp(-settings_.drag * deltaTime);
  for (Particle& particle : particles_) {
    particle.age += deltaTime;
    particle.velocity = (particle.velocity - glm::vec3(0, settings_.gravity * deltaTime, 0)) * damping;
    particle.position += particle.velocity * deltaTime;
    particle.angle += particle.spin * deltaTime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Emitting comes after the move, so a new particle keeps age 0 and its birth position until the
  // next late frame.
  if (emitting_) Emit(deltaTime);
}

std::vector<ParticleSystem*> ParticleSystem::Group(bool withChildren) {
  return withChildren ? Object().GetComponentsInChildren<ParticleSystem>(true) : std::vector{this};
}

void ParticleSystem::Emit(float deltaTime) {
  // Time spent in the delay earns no particles: when the clock goes from -0.1 to 0.2, the rate
  // counts 0.2 s.
  const float from = std::max(time_, 0.f);
  time_ += deltaTime;
  if (time_ < 0) return;
  if (std::exchange(burstDue_, false)) Spawn(settings_.burst);

  // A loop also counts the time past the cycle's end, as it belongs to the next cycle; a single
  // run is cut at its duration. At rate 10, a step of 0.25 s adds 2.5: two particles spawn and 0.5
  // stays owed.
  owed_ += settings_.rate * ((settings_.loop ? time_ : std::min(time_, settings_.duration)) - from);
  const float whole = std::floor(owed_);
  owed_ -= whole;
  Spawn(static_cast<int>(whole));

  if (time_ < settings_.duration) return;
  // The excess carries over: with duration 1, a clock of 1.1 goes on from 0.1. A zero duration is
  // kept away from fmod, which would give NaN.
  time_ = settings_.duration > 0 ? std::fmod(time_, settings_.duration) : 0;
  // A loop has its next burst due in the following Emit; a single run ends here.
  emitting_ = burstDue_ = settings_.loop;
}

void ParticleSystem::Spawn(int count) {
  const ParticleSettings& s = settings_;
  const ValueRange centred(-0.5f, 0.5f);
  // At the limit the rest of the count is dropped, not postponed.
  for (; count > 0 && particles_.size() < kMaxParticles; --count) {
    Particle particle{};
    particle.origin = Object().GetTransform().WorldPosition();
    particle.position = s.shapeScale * glm::vec3{Draw(centred), Draw(centred), Draw(centred)};
    // Direction 90 with spread 60 gives headings from 60 to 120 degrees.
    particle.velocity = Heading(s.direction + s.spread * Draw(centred));
    particle.velocity *= Draw(s.speed);
    // The lower bound keeps Quads from dividing the age by zero.
    particle.lifetime = std::max(Draw(s.lifetime), 0.001f);
    particle.size = Draw(s.size);
    particle.spin = Draw(s.spin);
    particle.angle = particle.spin != 0 ? Draw({0, 360}) : 0;
    if (!s.colors.empty()) particle.color = s.colors[Service<ParticleRandom>().NextUInt() % s.colors.size()];
    particles_.push_back(particle);
  }
}

}  // namespace engine
