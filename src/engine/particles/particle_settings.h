#pragma once
// What an emitter makes. Lengths are in the units of its node, times in seconds, angles in degrees.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/color.h"

namespace engine {

// Each particle draws its value between the two.
struct ValueRange {
  ValueRange(float value) : min(value), max(value) {}
  ValueRange(float min, float max) : min(min), max(max) {}

  float min, max;
};

enum class ParticlePicture { Glow, Disc, Ring, Sparkle, Star, Confetti };

struct ParticleSettings {
  // Emission: a burst at the start of each cycle, and a steady rate through it.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  float startDelay = 0;
  bool emission = true;
  bool playOnAwake = true;  // on every activation

  // Particles start inside the box and fly in the XY plane, within half of `spread` to either side of `direction`.
  ValueRange lifetime = 1;
  ValueRange speed = 0;
  float direction = 90;
  float spread = 360;
  glm::vec3 shapeScale{0.f};
  float gravity = 0;        // downward acceleration
  float drag = 0;           // the rate at which speed is lost
  ValueRange spin = 0;      // a spinning particle also starts at a random angle
  bool worldSpace = false;  // particles stay behind when the node moves

  ParticlePicture picture = ParticlePicture::Glow;
  ValueRange size = 1;
  std::vector<Color> colors{Color::White()};  // each particle takes one
  // Factors at evenly spaced moments of a particle's life.
  std::vector<float> sizeOverLife{1};
  std::vector<Color> colorOverLife{Color::White(), Color::White(), Color::White().WithAlpha(0)};
  bool additive = false;
};

}  // namespace engine
